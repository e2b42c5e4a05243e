#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/screens/widgets/record_widget.h"

namespace game {

class Item;

// One row of a `UIInventory`. It follows its item for as long as it exists.
class UIInventoryItem final : public Component, public IObserver {
 public:
  FIELDS(icon, nameText, amountText)

  void SetData(Item& newItem);
  [[nodiscard]] Item* GetItem() const { return item; }
  void OnNotify(IObservable& data, const Scopes& scopes) override;

 private:
  Ref<Image> icon;
  Ref<Label> nameText;
  Ref<Label> amountText;
  Ref<Item> item;
};

// Makes its children one row for each of the player's items. The row template must lie outside it.
class UIInventory final : public RecordWidget {
 public:
  FIELDS(itemTemplate)

  void UpdateUI() override;

 private:
  void OnEnable() override;

  Ref<UIInventoryItem> itemTemplate;
  std::vector<Ref<Item>> items;
};

}  // namespace game
