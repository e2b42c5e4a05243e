#pragma once

#include "engine/content/reader.h"
#include "engine/scene/component.h"
#include "sdk/local/local_services.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace sdk {

// Shows the next house ad. Its prefab, in "UI/Ads", has a canvas of its own above the game's.
class HouseAdView : public Component {
 public:
  // The new node outlives scene loads.
  static Node& Open(std::string_view prefabName);

  FIELDS(headline, body, picture)
  void AfterRead(const engine::Reader& in) const;

 private:
  void OnCreate() override;

  Ref<Label> headline;
  Ref<Label> body;
  Ref<Image> picture;
};

// The clock and the close button of an ad that covers the screen. It runs on real time and always ends by itself.
class FullScreenAd : public Component {
 public:
  enum class Kind { Interstitial, Rewarded };

  // `opened`, perhaps `rewarded`, and `closed`; or `failed` alone. None comes inside `Present`.
  struct Reports {
    Callback<> opened, rewarded, closed, failed;
  };

  // Acts out the outside world's outcome. An ad that is not loaded, or that meets another on screen, fails.
  static void Present(Kind kind, bool isLoaded, Reports reports);

  void Close() { isClosing = true; }

  FIELDS(seconds, countdown, progress, earned)

  void AfterRead(const engine::Reader& in) const;

 private:
  void Update() override;
  void ShowClock() const;
  void Earn();
  void End();

  float seconds = 3;
  Ref<Label> countdown;
  Ref<Image> progress;
  // Only a rewarded ad has this; it is shown for a moment when the time is up.
  Ref<Node> earned;

  Reports reports;
  AdOutcome outcome = AdOutcome::Reward;
  float elapsed = 0;
  bool hasOpened = false;
  bool hasEarned = false;
  bool isClosing = false;
};

}  // namespace sdk
