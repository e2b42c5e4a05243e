#pragma once

#include "game/meta/unlock/stat_growth.h"
#include "game/screens/framework/view.h"

namespace engine {
class Button;
}

namespace game {

// "UnlockSkin" offers a super boss's reward, which the match grants: free the first time, then for an ad. Its parameter
// is a `bool`: whether a skin comes with the levels.
class UnlockSkinView final : public View {
 public:
  FIELDS_EXTENDING(View, growth, claimBtn, noTksBtn, claimFreeBtnObj, skinTxtObj, powerTxtObj)

  void AfterRead(const Reader& in) const;
  void Show(const ScreenParams& params) override;

  // Only the first answer of a showing counts.
  void OnFreeClaim() { Answer(true); }
  void OnAdsClaim();
  void NoThanks();

 private:
  enum class Offer { None, Free, ForAd };

  void OnWillShow(const ScreenParams& params) override;
  void CountAfterPause(StatGrowth::Stats to, Callback<> onDone);
  void MakeOffer();
  void ShowOffer(Offer newOffer);
  void Answer(bool isClaim);

  Ref<StatGrowth> growth;
  Ref<Button> claimBtn;
  Ref<Node> noTksBtn;
  Ref<Node> claimFreeBtnObj;
  Ref<Node> skinTxtObj;
  Ref<Node> powerTxtObj;

  Offer offer = Offer::None;
};

}  // namespace game
