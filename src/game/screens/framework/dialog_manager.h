#pragma once

#include <map>

#include "game/framework/singleton/singleton.h"
#include "game/screens/framework/dialog.h"

namespace game {

// Finds dialogs by name and puts the last one shown on top. It stands on the root of the dialogs, and registers every
// dialog template when it starts.
class DialogManager final : public SingletonMono<DialogManager> {
 public:
  // Null when there is no such dialog. One that is already showing is shown again.
  Dialog* Show(const std::string& name) { return ShowWithParams(name, {}); }
  Dialog* ShowWithParams(const std::string& name, const ScreenParams& params);

  // Among the registered dialogs only. Null, too, for a dialog of another kind.
  template <class T = Dialog>
  [[nodiscard]] T* FindDialog(const std::string& name) const {
    return dynamic_cast<T*>(FindOrReport(name));
  }
  // Among the active descendants.
  [[nodiscard]] Dialog* FindInChildren(const std::string& name) const;

  void RegisterDialog(Dialog& dialog);
  void LoadFromChildren();
  void LoadFromResources();
  // Destroys the other dialogs, with no notice to them, and registers new copies of their templates.
  void ReloadAllBut(Dialog& kept);

 private:
  void OnStart() override;
  [[nodiscard]] Dialog* Find(const std::string& name) const;
  [[nodiscard]] Dialog* FindOrReport(const std::string& name) const;

  std::map<std::string, Ref<Dialog>> dialogs;
};

}  // namespace game
