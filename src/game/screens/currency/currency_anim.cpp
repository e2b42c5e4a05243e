/*
 * Plays the sounds and moves the display of a coin run, while the attached CurrencyAnimConfig
 * moves the coins. PlayAnim puts the display back to its last value and starts the run; each
 * arrival then reports its fraction to OnAnimDone, which raises the display and fires `onEnd` when
 * the fraction reaches 1.
 */
#include "game/screens/currency/currency_anim.h"

#include "engine/audio/audio_source.h"
#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"
#include "game/data/save/user_currency.h"
#include "game/screens/currency/currency_anim_config.h"
#include "game/screens/widgets/ui_currency.h"

namespace game {

REGISTER_COMPONENT(CurrencyAnim, ACTION(PlayAnim));

void CurrencyAnim::AfterRead(const Reader& in) const { UnsetReference::Refuse(*this, in, {"animConfig", "startSfx"}); }

void CurrencyAnim::OnCreate() {
  for (AudioSource* source : GetNode().GetAllInChildren<AudioSource>()) {
    if (source != startSfx) audioSources.emplace_back(source);
  }
  if (!animConfig) animConfig = GetNode().GetInChildren<CurrencyAnimConfig>();
  if (animConfig) animConfig->Attach(uiCurrency, {this, &CurrencyAnim::OnAnimDone});
}

void CurrencyAnim::OnEnable() {
  if (uiCurrency && animConfig) UserCurrency::Ins()->Subcribe(this, {uiCurrency->currencyName});
}

void CurrencyAnim::OnDisable() {
  // The balances may already be gone by the time this is disabled, hence the check.
  if (UserCurrency* balances = UserCurrency::Ins()) balances->Unsubcribe(this);
}

void CurrencyAnim::PlayAnim() {
  if (!animConfig) return;
  isPlayed = false;
  if (startSfx) startSfx->Play();
  uiCurrency->ShowLastValue();
  onStart();
  animConfig->Collect();
}

void CurrencyAnim::OnAnimDone(int index, float fraction) {
  // Only the first arrival of a run makes a sound, as `isPlayed` stays set until the next
  // PlayAnim.
  if (!isPlayed && !audioSources.empty()) {
    isPlayed = true;
    audioSources[index % audioSources.size()]->Play();
  }
  uiCurrency->ShowLastValueWithPercent(fraction);
  UserCurrency::Ins()->dirty = true;
  if (fraction >= 1) onEnd();
}

}  // namespace game
