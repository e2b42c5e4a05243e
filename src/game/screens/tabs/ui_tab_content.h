#pragma once

#include <any>

#include "game/prelude.h"

namespace game {

// The panel of one tab.
class UITabContent : public Component {
 public:
  // Receives what `UITab::AddTab` was given.
  virtual void SetContent(const std::any& /*content*/) {}
  void Show(bool show) { GetNode().SetActive(show); }
};

}  // namespace game
