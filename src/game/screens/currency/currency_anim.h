#pragma once

#include "game/framework/observer/observer_provider.h"
#include "game/prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class CurrencyAnimConfig;
class UICurrency;

// Shows a balance's last rise as coins that fly to its display, which counts up as they land. Change the balance first,
// then call `PlayAnim`.
class CurrencyAnim final : public Component, public IObserver {
 public:
  FIELDS(uiCurrency, animConfig, startSfx)

  void AfterRead(const Reader& in) const;
  // Takes over from a run that is still going. `onEnd` follows once, always in a later frame, also when there is no
  // coin to show. Without a configuration nothing happens.
  void PlayAnim();
  void OnNotify(IObservable& /*data*/, const Scopes& /*scopes*/) override {}

  Event<> onStart;
  Event<> onEnd;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnAnimDone(int index, float fraction);

  Ref<UICurrency> uiCurrency;
  // By default the first one among the children.
  Ref<CurrencyAnimConfig> animConfig;
  // Optional. Every other source among the children is an arrival sound.
  Ref<AudioSource> startSfx;

  std::vector<Ref<AudioSource>> audioSources;
  bool isPlayed = false;
};

}  // namespace game
