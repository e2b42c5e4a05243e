/*
 * Forwards a view's actions to the shared managers: going back and changing view go to
 * `ViewManager`, dialogs to `DialogManager`, so the view itself keeps no navigation state.
 */
#include "game/screens/framework/view.h"

#include "engine/scene/registry.h"
#include "game/screens/framework/dialog_manager.h"
#include "game/screens/framework/view_manager.h"

namespace game {

REGISTER_COMPONENT(View, ACTION(GoBack), ACTION(GoToView), ACTION(ShowDialog), ACTION(Hide));
REGISTER_COMPONENT(EmptyView);

void View::GoBack() { ViewManager::Ins()->GoBack(); }

void View::GoToView(const std::string& viewName) { ViewManager::Ins()->Show(viewName); }

void View::ShowDialog(const std::string& dialogName) { DialogManager::Ins()->Show(dialogName); }

}  // namespace game
