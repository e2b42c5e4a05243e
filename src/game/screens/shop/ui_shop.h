#pragma once

#include "game/screens/shop/ui_selectable_shop_item.h"

namespace game {

// A list whose children are its entries. It never buys anything itself. Entry templates must lie outside it.
class UIShop : public Component {
 public:
  // Empties the list; a derived one then builds its entries.
  virtual void InitShopItem();
  virtual void OnBuyItem(UIShopItem& /*shopItem*/, int /*amount*/) {}
  [[nodiscard]] const std::vector<Ref<UIShopItem>>& ShopItems() const { return shopItems; }

  Callback<UIShopItem&> onItemSelect;

 protected:
  void OnCreate() override { InitShopItem(); }

  template <class Entry>
  Entry& AddEntry(const Entry& entryTemplate) {
    Entry& entry = Instantiate(entryTemplate, &GetNode());
    entry.GetNode().SetActive(true);
    shopItems.emplace_back(&entry);
    return entry;
  }

  // Orders its active entries of that kind: the owned ones first, then by rising price.
  template <class Entry>
  void SortEntries() {
    const std::vector<Entry*> entries = GetNode().GetAllInChildren<Entry>();
    Sort({entries.begin(), entries.end()});
  }

  // Moves a selection to `entry`; false when it is there already.
  static bool MoveSelection(Ref<UISelectableShopItem>& selection, UISelectableShopItem& entry);

 private:
  static void Sort(std::vector<UIShopItem*> entries);

  std::vector<Ref<UIShopItem>> shopItems;
};

// A list with one selected entry.
class UISelectableShop : public UIShop {
 public:
  virtual void OnViewWillShow() {}
  virtual void OnViewWillHide() {}

  void OnSelectClicked(UIShopItem& shopItem) { OnItemSelected(dynamic_cast<UISelectableShopItem&>(shopItem)); }
  // False when it is selected already.
  virtual bool OnItemSelected(UISelectableShopItem& shopItem);
  using UIShop::OnBuyItem;
  // A bought entry always ends selected.
  void OnBuyItem(UISelectableShopItem& boughtItem);
  [[nodiscard]] UISelectableShopItem* SelectedItem() const { return selectedItem; }

  Callback<UISelectableShopItem&> onItemSelected;

 protected:
  void OnCreate() override;
  void OnEnable() override { SortEntries<UISelectableShopItem>(); }

 private:
  Ref<UISelectableShopItem> selectedItem;
};

}  // namespace game
