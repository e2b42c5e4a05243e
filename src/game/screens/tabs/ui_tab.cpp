/*
 * Switches between tabs by showing one panel and marking its label. Clicks, `ForceSelectTab` and
 * the opening of the first tab all end in `OnTabClick`, which changes `selectedLabel` and
 * `selectedContent` together and then reports the new panel. Labels that already stand under the
 * container are bound by `RearrangeLabels` when the component is enabled, while `AddTab` binds its
 * own.
 */
#include "game/screens/tabs/ui_tab.h"

#include "engine/scene/registry.h"
#include "game/framework/helpers/object_extension.h"

namespace game {
namespace {

// Reuses a child of that name only if it has a box. The pivot goes to the lower anchor, so equal
// anchors pin the box to one point and {0, 0} with {1, 1} stretch it over the parent.
Node* EnsureChildBox(Node& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax) {
  if (Node* child = parent.Find(name); child && child->Get<Box>()) return child;
  Box& box = Node::Create(name, &parent).Add<Box>();
  box.SetAnchors(anchorMin, anchorMax);
  box.SetPivot(anchorMin);
  box.ClearOffsets();
  return &box.GetNode();
}

}  // namespace

REGISTER_COMPONENT(UITab, ACTION(ForceReset), ACTION(ForceSelectTab));
REGISTER_COMPONENT(UITabContent);

void UITab::OnTabClick(UITabLabel& tabLabel) {
  // The old tab is closed before the new one opens, so that a click on the open tab leaves it
  // shown.
  if (selectedLabel) selectedLabel->SetSelected(false);
  if (selectedContent) selectedContent->Show(false);
  selectedLabel = &tabLabel;
  selectedContent = tabLabel.tabContent;
  tabLabel.SetSelected(true);
  selectedContent->Show(true);
  onChangeTab(*selectedContent);
}

void UITab::ForceSelectTab(int tabIndex) {
  EnsureContainer();
  if (tabIndex >= 0 && tabIndex < labelContainer->ChildCount()) OnTabClick(*GetTabLabel(tabIndex));
}

int UITab::AddTab(std::string label, const std::any& content, bool selected) {
  EnsureContainer();
  UITabLabel& tabLabel = Instantiate(*tabLabelTemplate, labelContainer);
  tabLabel.GetNode().SetActive(true);
  tabLabel.SetText(std::move(label));
  tabLabel.SetSelected(selected);
  AddTabLabel(tabLabel);
  RearrangeLabels();

  tabLabel.tabContent = &Instantiate(*tabContentTemplate, contentContainer);
  tabLabel.tabContent->SetContent(content);
  tabLabel.tabContent->Show(selected);
  // `RearrangeLabels` ran before this panel was made, and it skips a label that has no panel at
  // its index, so the binding is done here.
  tabLabel.onClick = {this, &UITab::OnTabClick};
  // Only records the choice: `OnTabClick` is not run, so `onChangeTab` stays silent.
  if (selected) {
    selectedLabel = &tabLabel;
    selectedContent = tabLabel.tabContent;
  }
  return labelContainer->ChildCount() - 1;
}

void UITab::EnsureContainer() {
  if (!labelContainer) labelContainer = EnsureChildBox(GetNode(), "Labels", {0, 1}, {0, 1});
  if (!contentContainer) contentContainer = EnsureChildBox(GetNode(), "Contents", {0, 0}, {1, 1});
}

void UITab::RearrangeLabels() {
  float x = 0;
  // Each label starts where the one before it ends: widths of 80 and 100 put three labels at x 0,
  // 80 and 180. Every child must have a box.
  for (int i = 0; i < labelContainer->ChildCount(); ++i) {
    Box& box = *labelContainer->Child(i).Get<Box>();
    box.SetAnchoredPosition({x, 0});
    x += box.Size().x;
    UITabLabel* label = GetTabLabel(i);
    if (label && !label->onClick && i < contentContainer->ChildCount()) label->onClick = {this, &UITab::OnTabClick};
  }
}

// Compares the label's `name` field, not its text; the first match wins, and without one the
// result is null.
UITabLabel* UITab::GetTabLabel(std::string_view name) {
  for (UITabLabel* label : TabLabels()) {
    if (label && label->name == name) return label;
  }
  return nullptr;
}

void UITab::OnEnable() {
  EnsureContainer();
  RearrangeLabels();
  const bool hasTabs = labelContainer->ChildCount() > 0 && contentContainer->ChildCount() > 0;
  if (hasTabs && !selectedLabel && !selectedContent) OpenFirstTab();
}

void UITab::OpenFirstTab() {
  // `OnTabClick` closes only the tab it remembers, and none is remembered yet, so every panel and
  // label is switched off first.
  for (Node* panel : ObjectExtension::FindAllChildren(*contentContainer)) panel->SetActive(false);
  for (UITabLabel* label : labelContainer->GetAllInChildren<UITabLabel>(true)) label->SetSelected(false);
  ForceReset();
}

std::vector<Ref<UITabLabel>>& UITab::TabLabels() {
  if (tabLabels.empty()) {
    EnsureContainer();
    const std::vector<UITabLabel*> existing = labelContainer->GetAllInChildren<UITabLabel>(true);
    tabLabels.assign(existing.begin(), existing.end());
  }
  return tabLabels;
}

}  // namespace game
