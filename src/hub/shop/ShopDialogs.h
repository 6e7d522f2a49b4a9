#pragma once

#include <optional>

#include "data/Item.h"
#include "engine/Sprite.h"
#include "hub/items/ConfirmWindow.h"

namespace ovlet {

/// Confirms a purchase and makes it. Whoever shows it has checked that the player can pay.
class ShopBuyDialog : public ConfirmWindow {
 public:
  static constexpr const char* PAY_SOUND = "pay";

  static inline Ref<ShopBuyDialog> Instance;

  Ref<Sprite> itemImg;
  Ref<TextMesh> priceGem;
  Ref<TextMesh> priceGold;
  Ref<TextMesh> msgTxt;

  void Setup();
  void Show(const Item& item);

 protected:
  void OnCreate() override { Instance = this; }
  void OnYes() override;

 private:
  std::optional<Item> currItem_;
};

/// Presents what was just bought.
class ShopThanksDialog : public ConfirmWindow {
 public:
  static constexpr const char* EQUIP_SOUND = "diring";

  static inline Ref<ShopThanksDialog> Instance;

  Ref<Sprite> itemImg;
  Ref<TextMesh> itemName;

  void Setup();
  void Show(const Item& item);

 protected:
  void OnCreate() override { Instance = this; }

 private:
  std::optional<Item> currItem_;
};

}  // namespace ovlet
