/*
 * Keeps the registered views by name, together with a stack of the shown ones that `GoBack`
 * follows. Showing by name looks the view up, loads its template if needed, then hides the current
 * view and puts the new one on top. `HideCurrentView` clears the current view but leaves the stack
 * as it was, so `GoBack` then does nothing until a view is shown again.
 */
#include "game/screens/framework/view_manager.h"

#include "engine/scene/registry.h"
#include "engine/ui/screen_animation.h"
#include "game/screens/framework/screen_templates.h"

namespace game {
namespace {

constexpr std::string_view kTemplateFolder = "UI/Views";

}  // namespace

REGISTER_COMPONENT(ViewManager);

void ViewManager::Show(const std::string& name, const Callback<>& callback) {
  ShowWithParams(name, {});
  callback();
}

View* ViewManager::ShowWithParams(const std::string& name, const ScreenParams& params) {
  if (!Find(name)) LoadView(name);
  // `LoadView` returns silently without a template and registers a view under its own `name`, so
  // this second lookup decides and logs a miss.
  View* view = FindOrReport(name, "ShowView");
  if (view) ShowWithParams(*view, params);
  return view;
}

void ViewManager::ShowWithParams(View& view, const ScreenParams& params) {
  if (&view == currentView) return;
  if (currentView && !currentView->showAlways) currentView->Hide();
  // Cuts the stack from the view's earlier entry to the end, not that entry alone: with A, B, C on
  // it, showing B leaves A, B, and going back then leads to A.
  viewStacks.erase(std::ranges::find(viewStacks, &view, &Ref<View>::Get), viewStacks.end());
  viewStacks.emplace_back(&view);
  currentView = &view;
  view.Show(params);
}

void ViewManager::GoBack() {
  // Two entries are needed, so that one is left for `back()` after the pop.
  if (!currentView || viewStacks.size() < 2) return;
  currentView->Hide();
  viewStacks.pop_back();
  currentView = viewStacks.back();
  currentView->Show({});
}

void ViewManager::HideView(const std::string& name, const Callback<>& callback) {
  View* view = FindOrReport(name, "HideView");
  if (!view) return;
  view->Hide();
  callback();
}

void ViewManager::HideCurrentView() {
  if (!currentView || currentView->showAlways) return;
  currentView->Hide();
  currentView = nullptr;
}

void ViewManager::HideAll(bool instant) {
  // Walks a copy, so the loop stays valid even if hiding a view changes the stack.
  for (const Ref<View>& view : std::vector(viewStacks)) view->Hide(instant);
}

void ViewManager::Active() {
  if (currentView) currentView->Show({});
  if (background) background->Show(true);
}

void ViewManager::Deactive() {
  if (currentView) currentView->Hide();
  if (background) background->Hide();
}

bool ViewManager::CurrentShow(const std::string& name) const { return currentView && Find(name) == currentView; }

void ViewManager::RegisterView(View& view) {
  // Must come before the show below, which looks the view up by name and would otherwise try to
  // load its template.
  views[view.name] = &view;
  if (view.showOnLoad) {
    view.UIElement().startHidden = false;
    ShowWithParams(view.name, {});
  } else {
    view.Hide(true);
  }
}

void ViewManager::LoadView(const std::string& name) {
  // The name "InGame" gives "UI/Views/InGameView".
  const Prefab viewTemplate(fmt::format("{}/{}View", kTemplateFolder, name));
  if (!viewTemplate.Exists()) return;
  if (View* view = InstantiateScreen(viewTemplate, GetNode()).Get<View>()) RegisterView(*view);
}

void ViewManager::LoadFromChildren() {
  for (View* view : GetNode().GetAllInChildren<View>()) RegisterView(*view);
}

void ViewManager::LoadFromResources() {
  InstantiateScreens<View>(
      kTemplateFolder, GetNode(), [this](const std::string& name) { return !Find(name); },
      [this](View& view) { RegisterView(view); });
}

void ViewManager::UnloadAll() {
  // The map is emptied before the first node goes, so a lookup made during the loop finds no
  // half-destroyed view.
  for (const auto& [name, view] : std::exchange(views, {})) {
    if (view) view->GetNode().Destroy();
  }
  viewStacks.clear();
  currentView = nullptr;
}

void ViewManager::OnStart() {
  static_cast<void>(Ins());
  LoadFromChildren();
}

View* ViewManager::Find(const std::string& name) const {
  const auto entry = views.find(name);
  return entry == views.end() ? nullptr : entry->second.Get();
}

View* ViewManager::FindOrReport(const std::string& name, std::string_view operation) const {
  View* view = Find(name);
  if (!view) Log::Error("{} - {} view does not exist!!", operation, name);
  return view;
}

}  // namespace game
