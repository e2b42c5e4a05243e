/*
 * Declares a tab's label, which keeps its selected state and the panel it opens. A click only goes
 * out through `onClick`; it is `UITab` that answers by calling `SetSelected` and showing
 * `tabContent`.
 */
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/screens/tabs/ui_tab_content.h"

namespace game {

// The button that opens one tab. Its text always has the colour that its image has not.
class UITabLabel final : public Component {
 public:
  FIELDS(name, label, tabContent, normalColor, selectedColor, normalScale, selectScale)

  [[nodiscard]] bool IsSelected() const { return selected; }
  void SetSelected(bool isSelected);
  void SetText(std::string text) { label->SetText(std::move(text)); }

  [[nodiscard]] Button& GetButton() const { return *GetNode().Get<Button>(); }
  [[nodiscard]] Image& ImageBtn() const { return *GetNode().Get<Image>(); }

  void AfterRead(const Reader& in) const;

  // The key that `UITab::GetTabLabel` searches for, separate from the text on show.
  std::string name;
  Ref<UITabContent> tabContent;
  Callback<UITabLabel&> onClick;

 private:
  void OnCreate() override;
  // Repaints on enabling, so that the look agrees with `selected`.
  void OnEnable() override { SetSelected(selected); }

  Ref<Label> label;
  Color normalColor = kWhite;
  Color selectedColor{0, 0, 1, 1};
  Vec2 normalScale{1};
  Vec2 selectScale{1};
  bool selected = false;
};

}  // namespace game
