// Analytics services. A report is sent and forgotten.
#pragma once

#include "sdk/event_parameter.h"

namespace sdk {

// Follows the player's way through the game.
class ProgressAnalytics {
 public:
  MEMBER_ENUM(Status, Start, Complete, Fail);

  virtual ~ProgressAnalytics() = default;
  virtual void Initialize() = 0;
  virtual void ProgressionEvent(Status status, std::string_view text, std::optional<int> value) = 0;
  virtual void DesignEvent(std::string_view name, std::optional<int> value) = 0;
};

// The engine's own service, with its fixed set of events.
class EngineAnalytics {
 public:
  MEMBER_ENUM(LevelStep, Start, Complete, Fail);
  MEMBER_ENUM(AdStep, Start, Complete);
  MEMBER_ENUM(AdNetwork, Primary, Secondary, Native, Social, Own);
  MEMBER_ENUM(ItemFlow, Acquired, Spent);

  // Paid for in soft currency.
  struct ItemTransaction {
    std::string context;
    float amount = 0;
    std::string itemId, itemType, level;
  };
  struct Purchase {
    std::string context;
    float price = 0;
    std::string itemId, itemType, level, transactionId;
  };
  struct StoreReceipt {
    std::string productId;
    float price = 0;
    std::string currency, receipt, signature;
  };

  virtual ~EngineAnalytics() = default;
  virtual void CustomEvent(std::string_view name, const EventParameters& parameters) = 0;
  virtual void LevelEvent(LevelStep step, int level) = 0;
  virtual void AdEvent(AdStep step, bool isRewarded, AdNetwork network, std::string_view placement) = 0;
  virtual void ItemEvent(ItemFlow flow, const ItemTransaction& transaction) = 0;
  virtual void PurchaseEvent(const Purchase& purchase) = 0;
  virtual void Transaction(const StoreReceipt& receipt) = 0;
};

}  // namespace sdk
