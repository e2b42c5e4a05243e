/*
 * Runs a timed wait: `Show` brings up the native ad and starts filling the bar, and the end of the
 * fill leads to `Finish`, which closes up and reports to the caller.
 */
#include "game/meta/dialogs/sub_loading_dialog.h"

#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tween.h"
#include "game/services/ads/ads_manager.h"

namespace game {

REGISTER_COMPONENT(SubLoadingDialog);

void SubLoadingDialog::AfterRead(const Reader& in) const {
  Dialog::AfterRead(in);
  UnsetReference::Refuse(*this, in);
}

void SubLoadingDialog::Show(const ScreenParams& params) {
  Dialog::Show(params);
  AdsManager::Ins()->ShowNativeAds();

  const auto* given = ParamAt<SubLoadingParam>(params);
  // Without a parameter the bar's time is 0.
  const SubLoadingParam param = given ? *given : SubLoadingParam{};
  OnLoadingDone = param.OnLoadingDone;
  FillProgress->SetFillAmount(0);
  TweenFill(*FillProgress, 1, param.processTime).OnComplete({this, &SubLoadingDialog::Finish});
}

void SubLoadingDialog::Finish() {
  Hide();
  AdsManager::Ins()->HideNativeAds();
  AdsManager::Ins()->LoadNativeAds();
  // Comes last, when the dialog and its ad are already out of the way.
  OnLoadingDone();
}

}  // namespace game
