#pragma once

#include "game/screens/tabs/ui_tab_label.h"

namespace game {

// A row of labels, under its child "Labels", each of which switches on one panel under its child "Contents". The first
// time it is enabled it opens the first tab.
class UITab final : public Component {
 public:
  FIELDS(tabLabelTemplate, tabContentTemplate)

  // Runs the whole switch even for the tab that is open.
  void OnTabClick(UITabLabel& tabLabel);
  void ForceReset() { ForceSelectTab(0); }
  // Ignores an index that has no label.
  void ForceSelectTab(int tabIndex);

  // Makes a tab from the templates and gives its index. A selected one does not close the tab that is open.
  int AddTab(std::string label, const std::any& content, bool selected);
  void AddTabLabel(UITabLabel& tabLabel) { TabLabels().emplace_back(&tabLabel); }
  void EnsureContainer();
  // Stands the labels side by side from the left, and binds each new one that has a panel.
  void RearrangeLabels();

  [[nodiscard]] UITabLabel* GetTabLabel(std::string_view name);
  [[nodiscard]] UITabLabel* GetTabLabel(int index) const { return labelContainer->Child(index).Get<UITabLabel>(); }
  [[nodiscard]] UITabContent* GetTabContent(int index) const {
    return contentContainer->Child(index).Get<UITabContent>();
  }
  [[nodiscard]] UITabLabel* SelectedLabel() const { return selectedLabel; }
  [[nodiscard]] UITabContent* SelectedContent() const { return selectedContent; }

  Callback<UITabContent&> onChangeTab;

 private:
  void OnEnable() override;
  void OpenFirstTab();
  [[nodiscard]] std::vector<Ref<UITabLabel>>& TabLabels();

  Ref<UITabLabel> tabLabelTemplate;
  Ref<UITabContent> tabContentTemplate;

  Ref<Node> labelContainer;
  Ref<Node> contentContainer;
  Ref<UITabLabel> selectedLabel;
  Ref<UITabContent> selectedContent;
  std::vector<Ref<UITabLabel>> tabLabels;
};

}  // namespace game
