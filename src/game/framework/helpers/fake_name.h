#pragma once

#include "game/framework/singleton/singleton.h"

namespace game {

// The table of nicknames for opponents.
class FakeName : public SingletonScriptObject<FakeName> {
 public:
  FIELDS(nameList)

  [[nodiscard]] static std::string RandomName() { return Random::Pick(Ins()->nameList); }

  std::vector<std::string> nameList;
};

}  // namespace game
