/*
 * Connects the game to the social network's service. Init starts the service once, and
 * InitCallback then activates the app and picks up a login that is still valid. Events sent before
 * that wait in a queue, which PhysicsUpdate empties from the front. A fresh login and a restored
 * one both end in OnLoggedIn. Picture requests answer through callbacks, and their errors go
 * through one common check.
 */
#include "game/services/social/fb_manager.h"

#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "game/data/settings/global_setting.h"

namespace game {
namespace {

sdk::SocialNetwork& Social() { return Service<sdk::SocialNetwork>(); }

// Logs the error, if there is one.
bool Failed(const sdk::WebResponse& response) {
  // Logs on each call, so call it once for each answer.
  if (!response.error.empty()) Log::Error("{}", response.error);
  return !response.error.empty();
}

}  // namespace

REGISTER_COMPONENT(FBManager, ACTION(Login), ACTION(getMyFBInfo), ACTION(getFriendList), ACTION(GetMyScore));

void FBManager::OnCreate() {
  SingletonMono::OnCreate();
  if (fbButton) fbButton->clicked += {this, &FBManager::Login};
}

void FBManager::Init() {
  if (Social().IsInitialized()) {
    Social().ActivateApp();
  } else if (!std::exchange(isInitializing, true)) {
    // The flag was set in the condition above, so further calls to Init do nothing until
    // InitCallback has run.
    Social().Initialize({this, &FBManager::InitCallback}, {this, &FBManager::OnHideKorva});
  }
}

void FBManager::InitCallback() {
  // Cleared before the outcome is checked, so that Init can try again after a failure.
  isInitializing = false;
  if (!Social().IsInitialized()) {
    Log::Info("Failed to Initialize the Facebook SDK");
    return;
  }
  Social().ActivateApp();
  if (IsLogin()) {
    Log::Info("FB Logged in when init");
    OnLoggedIn();
  }
  // The service is ready here, so this goes out at once, ahead of events still waiting in the
  // queue.
  LogAppEvent("Start Game");
}

// Coming back sets the scale to 1, whatever it was before the game was hidden.
void FBManager::OnHideKorva(bool isGameShown) const { Time::SetScale(isGameShown ? 1 : 0); }

void FBManager::PhysicsUpdate() {
  if (scheduledTracking.empty() || !Social().IsInitialized()) return;
  // Taken off the queue before it runs, so that an exception in it cannot make it run a second
  // time.
  const Callback<> send = std::move(scheduledTracking.front());
  scheduledTracking.pop_front();
  send();
}

void FBManager::OnQuit() {
  // Without the service the event would only join a queue that ends with the game.
  if (Social().IsInitialized()) LogAppEvent("End Game");
}

void FBManager::LogAppEvent(const std::string& eventName, const sdk::EventParameters& parameters) {
  SendOrQueue(eventName, std::nullopt, parameters);
}

void FBManager::LogAppEvent(const std::string& eventName, int value) {
  // A float holds whole numbers exactly up to 16,777,216; 16,777,217 would already be rounded.
  SendOrQueue(eventName, static_cast<float>(value), {});
}

void FBManager::SendOrQueue(const std::string& eventName, std::optional<float> value,
                            const sdk::EventParameters& parameters) {
  // Captures copies, because a queued event runs after the caller's name and parameters may be
  // gone.
  const Callback<> send{this, [=] { Social().LogAppEvent(eventName, value, parameters); }};
  if (Social().IsInitialized()) {
    send();
  } else {
    AddScheduledTracking(send);
  }
}

void FBManager::Login() { Social().LogIn({"public_profile", "email"}, {this, &FBManager::AuthCallback}); }

void FBManager::AuthCallback() const {
  // The callback carries no result, so the login state itself tells whether it worked.
  if (!IsLogin()) {
    Log::Info("User cancelled login");
    return;
  }
  for (const std::string& permission : Social().Permissions()) Log::Info("{}", permission);
  getMyFBInfo();
  OnLoggedIn();
}

void FBManager::OnLoggedIn() const {
  loginSuccessCallback();
  if (fbButton) fbButton->GetNode().SetActive(false);
}

bool FBManager::IsLogin() const { return Social().IsLoggedIn(); }

bool FBManager::HavePublishActions() const {
  // Permissions are looked up only once somebody is logged in.
  return IsLogin() && std::ranges::count(Social().Permissions(), "publish_actions") > 0;
}

void FBManager::getMyFBInfo() const { Social().Get("/me?fields=id,name,picture.width(128).height(128)", {}); }

void FBManager::getFriendList() {
  const auto onAnswer = [](const sdk::WebResponse& response) {
    Log::Info("GetFriendsCallback");
    if (!Failed(response)) Log::Info("The list of friends has arrived");
  };
  Social().Get("me/friends", {this, onAnswer});
}

std::string FBManager::getPictureQuery(std::string_view pID) {
  return fmt::format("{}/picture?g&width=120&height=120&redirect=false", pID);
}

void FBManager::LoadFriendImgFromID(std::string_view userID, PictureCallback callback) {
  Log::Info("KIVO - LoadFriendImgFromID ");
  const auto onAnswer = [callback = std::move(callback)](const sdk::WebResponse& response) {
    if (Failed(response)) return;
    // An answer without an error can still lack a picture; the caller then hears nothing, and only
    // the log tells.
    response.picture ? callback(response.picture) : Log::Info("LoadFriendImg: No Texture returned");
  };
  Social().Get(getPictureQuery(userID), {this, onAnswer});
}

void FBManager::GetFBProfiePicWithID(std::string_view facebookId, PictureCallback callback) {
  const std::string& api = GlobalSetting::Ins()->socialApiAddress;
  LoadImgFromURL(fmt::format("{}/v3.1/{}/picture?width=200&height=200", api, facebookId), std::move(callback));
}

void FBManager::LoadImgFromURL(std::string_view imgURL, PictureCallback callback) {
  const auto onAnswer = [callback = std::move(callback)](const sdk::WebResponse& response) {
    if (!Failed(response)) callback(response.picture);
  };
  Service<sdk::WebClient>().Get(imgURL, {this, onAnswer});
}

std::optional<std::string> FBManager::DeserializePictureURL(const Reader& userObject) {
  if (!userObject.Has("picture")) return std::nullopt;
  return userObject.Member("picture").Member("data").Member("url").Text();
}

}  // namespace game
