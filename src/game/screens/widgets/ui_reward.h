/*
 * Declares a widget that stores no reward, only the image and label that SetData writes to.
 */
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/prelude.h"

namespace game {

struct RewardConfig;

// A reward's icon and amount.
class UIReward final : public Component {
 public:
  FIELDS(icon, amountText)

  void AfterRead(const Reader& in) const;
  void SetData(const RewardConfig& reward);

 private:
  Ref<Image> icon;
  Ref<Label> amountText;
};

}  // namespace game
