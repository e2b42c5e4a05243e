#pragma once

#include "game/framework/singleton/singleton.h"
#include "game/services/ads/ads_config.h"
#include "game/services/notifications/push_notification_config.h"

namespace game {

// The switches and keys of the whole build. Never log a key.
struct GlobalSetting : SingletonScriptObject<GlobalSetting> {
  // Applies the launch options.
  void Init() override;

  // Switches on the testers' tools and the new-game bonus.
  bool cheatEnabled = false;
  bool adsEnabled = true;
  std::string iosAppId;
  std::string appFlyerKey;
  std::string appFlyerGoogleKey;
  std::string adjustKey;
  std::string adjustKeyHuawei;
  AdsConfig adsConfig;
  PushNotificationConfig pushNotiConfig;
  // A page that answers a plain GET whenever there is a connection.
  std::string connectivityProbeUrl;
  // The scheme and host of the social network's API.
  std::string socialApiAddress;
  std::string constantPath = "/Plugins/_Core/Scripts/Features/Constants/";
  std::string userCurrencyPath = "/Plugins/_Core/Scripts/UserData/UserCurrency";
  FIELDS(cheatEnabled, adsEnabled, iosAppId, appFlyerKey, appFlyerGoogleKey, adjustKey, adjustKeyHuawei, adsConfig,
         pushNotiConfig, connectivityProbeUrl, socialApiAddress, constantPath, userCurrencyPath)
};

}  // namespace game
