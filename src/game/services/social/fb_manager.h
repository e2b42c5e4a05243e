#pragma once

#include <deque>

#include "game/framework/singleton/singleton.h"
#include "sdk/social_network.h"

namespace engine {
class Button;
}

namespace game {

// The social network: app events, which wait in a queue until its service is ready, the login and profile pictures.
// User ids never reach the log.
class FBManager : public SingletonMono<FBManager> {
 public:
  using PictureCallback = Callback<const Sprite&>;

  // May be called again at any time: it never has two requests pending.
  void Init() override;

  void LogAppEvent(const std::string& eventName, const sdk::EventParameters& parameters = {});
  void LogAppEvent(const std::string& eventName, int value);
  // Once the service is ready, one leaves the queue at each physics step.
  void AddScheduledTracking(Callback<> trackingEvent) { scheduledTracking.push_back(std::move(trackingEvent)); }

  void Login();
  [[nodiscard]] bool IsLogin() const;
  [[nodiscard]] bool HavePublishActions() const;

  void getMyFBInfo() const;
  void getFriendList();
  [[nodiscard]] static std::string getPictureQuery(std::string_view pID);
  // These three log a failure and then do not call back.
  void LoadFriendImgFromID(std::string_view userID, PictureCallback callback);
  void GetFBProfiePicWithID(std::string_view facebookId, PictureCallback callback);
  void LoadImgFromURL(std::string_view imgURL, PictureCallback callback);
  // Nothing for a profile without a picture; throws `ContentError` for one of another shape.
  [[nodiscard]] static std::optional<std::string> DeserializePictureURL(const Reader& userObject);

  // The game keeps no scores on the network and shares no pictures.
  void GetMyScore() const {}
  void ShareTexture(const Sprite& /*texture*/) const {}

  Callback<> loginSuccessCallback;
  FIELDS(fbButton)

 private:
  void OnCreate() override;
  void PhysicsUpdate() override;
  void OnQuit() override;

  void InitCallback();
  void OnHideKorva(bool isGameShown) const;
  void AuthCallback() const;
  void OnLoggedIn() const;
  void SendOrQueue(const std::string& eventName, std::optional<float> value, const sdk::EventParameters& parameters);

  // An optional login button, hidden once somebody is logged in.
  Ref<Button> fbButton;
  bool isInitializing = false;
  std::deque<Callback<>> scheduledTracking;
};

}  // namespace game
