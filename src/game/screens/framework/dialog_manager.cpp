/*
 * Keeps a table of dialogs by name and shows them from it. At the start it registers the dialogs
 * already below its node, then instantiates templates only for names that are still free, so a
 * dialog placed there by hand takes precedence over its template.
 */
#include "game/screens/framework/dialog_manager.h"

#include "engine/scene/registry.h"
#include "game/screens/framework/screen_templates.h"

namespace game {
namespace {

constexpr std::string_view kTemplateFolder = "UI/Dialogs";

}  // namespace

REGISTER_COMPONENT(Dialog, ACTION(Hide));
REGISTER_COMPONENT(DialogManager);

Dialog* DialogManager::ShowWithParams(const std::string& name, const ScreenParams& params) {
  if (Dialog* dialog = Find(name)) {
    dialog->Show(params);
    dialog->GetNode().SetAsLastSibling();
    return dialog;
  }

  Log::Info("ShowDialog - {} dialog not loaded. Try Find In Children!!", name);
  // The fallback reaches a child that was never registered; it is shown without being added to the
  // table or moved to the front.
  Dialog* child = FindInChildren(name);
  if (child) {
    child->Show(params);
  } else {
    Log::Error("ShowDialog - {} dialog does not exist!!", name);
  }
  return child;
}

Dialog* DialogManager::FindInChildren(const std::string& name) const {
  const std::vector<Dialog*> children = GetNode().GetAllInChildren<Dialog>();
  const auto match = std::ranges::find(children, name, &Dialog::name);
  return match == children.end() ? nullptr : *match;
}

void DialogManager::RegisterDialog(Dialog& dialog) {
  dialog.Hide(true);
  // A second dialog of the same name takes over the entry, while the first one's node stays in
  // place.
  dialogs[dialog.name] = &dialog;
}

void DialogManager::LoadFromChildren() {
  for (Dialog* dialog : GetNode().GetAllInChildren<Dialog>()) RegisterDialog(*dialog);
}

void DialogManager::LoadFromResources() {
  InstantiateScreens<Dialog>(
      kTemplateFolder, GetNode(), [this](const std::string& name) { return !Find(name); },
      [this](Dialog& dialog) { RegisterDialog(dialog); });
}

void DialogManager::ReloadAllBut(Dialog& kept) {
  // The table is cut down to the kept dialog before the loop. LoadFromResources then finds the
  // other names free and makes new copies, but skips the kept one.
  for (const auto& [name, dialog] : std::exchange(dialogs, {{kept.name, &kept}})) {
    if (dialog && dialog.Get() != &kept) dialog->GetNode().Destroy();
  }
  LoadFromResources();
}

void DialogManager::OnStart() {
  static_cast<void>(Ins());
  LoadFromChildren();
  LoadFromResources();
}

Dialog* DialogManager::Find(const std::string& name) const {
  const auto entry = dialogs.find(name);
  return entry == dialogs.end() ? nullptr : entry->second.Get();
}

Dialog* DialogManager::FindOrReport(const std::string& name) const {
  Dialog* dialog = Find(name);
  if (!dialog) Log::Error("FindDialog - {} dialog does not exist!!", name);
  return dialog;
}

}  // namespace game
