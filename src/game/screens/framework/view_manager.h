#pragma once

#include <map>

#include "game/framework/singleton/singleton.h"
#include "game/framework/timing/executer.h"
#include "game/screens/framework/view.h"

namespace game {

// Finds views by name, shows one at a time and keeps the way back. It stands on the root of the views.
class ViewManager final : public SingletonMono<ViewManager> {
 public:
  FIELDS(background)

  // Calls back at once, whether or not the view exists.
  void Show(const std::string& name, const Callback<>& callback = {});
  // Loads the view's template when it is not registered yet. Null when there is none.
  View* ShowWithParams(const std::string& name, const ScreenParams& params);
  // Does nothing when the view is already current, even if it is hidden.
  void ShowWithParams(View& view, const ScreenParams& params);
  // Does nothing unless there is a view to go back to.
  void GoBack();

  // Leaves the view current and on the back stack; calls back as soon as the hide has begun.
  void HideView(const std::string& name, const Callback<>& callback = {});
  void HideCurrentView();
  void HideAll(bool instant);
  // Show and hide the current view together with the background.
  void Active();
  void Deactive();

  [[nodiscard]] View* CurrentView() const { return currentView; }
  [[nodiscard]] bool CurrentShow(const std::string& name) const;
  // Never loads a template. Null, too, for a view of another kind.
  template <class T>
  [[nodiscard]] T* FindView(const std::string& name) const {
    return dynamic_cast<T*>(FindOrReport(name, "FindView"));
  }

  void RegisterView(View& view);
  void LoadView(const std::string& name);
  void LoadFromChildren();
  void LoadFromResources();
  // Destroys every view, with no notice to it. Each is loaded anew from its template when it is next shown.
  void UnloadAll();

  Executer executer{this};

 private:
  void OnStart() override;
  [[nodiscard]] View* Find(const std::string& name) const;
  [[nodiscard]] View* FindOrReport(const std::string& name, std::string_view operation) const;

  Ref<ScreenAnimation> background;
  Ref<View> currentView;
  std::map<std::string, Ref<View>> views;
  std::vector<Ref<View>> viewStacks;
};

}  // namespace game
