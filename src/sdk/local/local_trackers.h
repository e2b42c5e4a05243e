// The analytics, attribution and social stand-ins, which mostly just write down what they are told.
#pragma once

#include "sdk/analytics.h"
#include "sdk/attribution.h"
#include "sdk/local/stand_in.h"
#include "sdk/social_network.h"

namespace sdk {

// Both analytics classes in this header keep no state of their own and answer nothing: a call is
// formatted, handed to Record and ends as one line in the log.
class LocalProgressAnalytics final : public ProgressAnalytics, public StandIn {
 public:
  LocalProgressAnalytics() : StandIn("game analytics") {}

  void Initialize() override { Record("initialize"); }
  void ProgressionEvent(Status status, std::string_view text, std::optional<int> value) override {
    // No space stands before the last placeholder, because Describe brings its own for a value and
    // gives nothing without one. A value of 3 adds " 3", and a call without a value ends at the
    // text.
    Record("progression {} {}{}", EnumName(status), text, Describe(value));
  }
  void DesignEvent(std::string_view name, std::optional<int> value) override {
    Record("design {}{}", name, Describe(value));
  }
};

class LocalEngineAnalytics final : public EngineAnalytics, public StandIn {
 public:
  LocalEngineAnalytics() : StandIn("engine analytics") {}

  void CustomEvent(std::string_view name, const EventParameters& parameters) override {
    // The parameters bring their leading spaces too, and with an empty list the line ends at the
    // name.
    Record("event {}{}", name, Describe(parameters));
  }
  void LevelEvent(LevelStep step, int level) override { Record("level {} {}", EnumName(step), level); }
  void AdEvent(AdStep step, bool isRewarded, AdNetwork network, std::string_view placement) override {
    Record("ad {} rewarded={} network={} placement={}", EnumName(step), isRewarded, EnumName(network), placement);
  }
  void ItemEvent(ItemFlow flow, const ItemTransaction& item) override {
    Record("item {} context={} amount={} id={} type={} level={}", EnumName(flow), item.context, item.amount,
           item.itemId, item.itemType, item.level);
  }
  void PurchaseEvent(const Purchase& purchase) override {
    Record("purchase context={} price={} id={} type={} level={}", purchase.context, purchase.price, purchase.itemId,
           purchase.itemType, purchase.level);
  }
  void Transaction(const StoreReceipt& receipt) override {
    Record("transaction {} {} {}", receipt.productId, receipt.price, receipt.currency);
  }
};

// Finds every installation to be organic.
class LocalAttribution final : public Attribution, public StandIn {
 public:
  LocalAttribution() : StandIn("attribution") {}

  void Launch(Config config) override;
  // The parameter has no name, so that the token cannot slip into the log; the line tells only
  // that the call came.
  void SetPushToken(std::string_view /*token*/) override { Record("set push token"); }
};

// Grants what a login asks for, and has no pictures.
class LocalSocialNetwork final : public SocialNetwork, public StandIn {
 public:
  LocalSocialNetwork() : StandIn("social") {}

  void Initialize(Callback<> onDone, Callback<bool> onGameShown) override;
  [[nodiscard]] bool IsInitialized() const override { return isInitialized; }
  void ActivateApp() override { Record("activate app"); }
  void LogAppEvent(std::string_view name, std::optional<float> valueToSum, const EventParameters& parameters) override {
    // Two overloads of Describe meet here, one for the optional number and one for the list.
    Record("event {}{}{}", name, Describe(valueToSum), Describe(parameters));
  }

  void LogIn(const std::vector<std::string>& readPermissions, Callback<> onDone) override;
  // Read from `granted` and not from a flag of its own, so a login that was granted an empty list
  // still counts.
  [[nodiscard]] bool IsLoggedIn() const override { return granted.has_value(); }
  [[nodiscard]] std::vector<std::string> Permissions() const override {
    // Gives a copy, which is empty both before a login and after one without permissions;
    // IsLoggedIn tells the two apart.
    return granted.value_or(std::vector<std::string>());
  }
  void Get(std::string_view path, Callback<const WebResponse&> onDone) override;

 private:
  bool isInitialized = false;
  std::optional<std::vector<std::string>> granted;
};

}  // namespace sdk
