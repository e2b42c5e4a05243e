#pragma once

#include "engine/ui/button.h"
#include "game/framework/observer/observer_provider.h"
#include "game/screens/widgets/ui_price.h"

namespace game {

struct ItemConfig;

// An entry of a shop list. While it is enabled it follows the player's balance and inventory. Every widget is optional.
class UIShopItem : public Component, public IObserver {
 public:
  static constexpr std::string_view kOwnedText = "Owned";
  static constexpr std::string_view kSelectedText = "Selected";

  FIELDS(icon, nameText, stateText, price, buyButton, disabledMask)

  void SetData(const ItemConfig& newConfig);
  // Null until it has data; the next two need some.
  [[nodiscard]] const ItemConfig* Config() const { return config; }
  [[nodiscard]] int Id() const;
  [[nodiscard]] game::Currency* Currency() const;

  [[nodiscard]] virtual bool Owned() const { return false; }
  [[nodiscard]] virtual bool CanBuy() const { return !Owned() && IsAffordable(); }
  virtual void UpdateUI();
  void OnNotify(IObservable& /*data*/, const Scopes& /*scopes*/) override { UpdateUI(); }

  Callback<UIShopItem&, int /*amount*/> onBuyClick;

 protected:
  void OnCreate() override;
  // Without a `Config` there is nothing to follow.
  void Subscribe();
  [[nodiscard]] bool IsAffordable() const { return price && price->UserCanBuy(); }
  // The label is shown only on an owned entry.
  void ShowState(std::string_view text) const;
  static void SetShown(const Component* widget, bool isShown);

  Ref<Image> icon;
  Ref<Label> nameText;
  Ref<Label> stateText;
  Ref<UIPrice> price;
  Ref<Button> buyButton;
  Ref<Image> disabledMask;

 private:
  void OnEnable() override { Subscribe(); }
  void OnDisable() override;

  // Settings last for the run.
  const ItemConfig* config = nullptr;
};

}  // namespace game
