#pragma once

#include "game/framework/singleton/singleton.h"

namespace game {

class SkinData;

// A scene's list of skin models.
class StoredSkin : public SingletonMonoClass<StoredSkin> {
 public:
  std::vector<Ref<SkinData>> skinsData;
  FIELDS(skinsData)
};

}  // namespace game
