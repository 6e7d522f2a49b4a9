#pragma once

#include "hub/items/KeeperPanel.h"
#include "hub/shop/ShopItemSlot.h"
#include "uikit/pvTypewriter.h"

namespace ovlet {

/// The shop-keeper's panel. She sells an item only when its slot is unlocked, and else points to the item box.
class ShopNpcUI : public KeeperPanel {
 public:
  static constexpr const char* PAY_SOUND = "pay";
  static constexpr const char* EQUIP_SOUND = "diring";

  static inline Ref<ShopNpcUI> Instance;

  Ref<pvTypewriter> greetTypewriter;
  Ref<ShopItemSlot> shopItemSlot;
  Ref<TextMesh> itemName;
  Ref<TextMesh> priceGem;
  Ref<TextMesh> priceGold;
  Ref<pvTypewriter> itemDescTypewriter;
  Ref<TextMesh> detailDesc;
  Ref<pvButton> buyBtn;
  Ref<pvButton> unlockBtn;
  Ref<Object> paidMsg;

  void Setup();
  void ShowGreet() { Say("SHOP_WELCOME"); }
  void ShowThanks() { Say("SHOP_NPC_THANKS"); }
  void ShowNoItemMsg() { ShowView(noItemRoot); }

 protected:
  void OnCreate() override { Instance = this; }
  void OnEnable() override;
  void OnStart() override { ShowGreet(); }
  void Describe(const Item& item) override;

 private:
  void Say(std::string_view key);
  void OnBuyClick();
  void OnUnlockClick();
};

}  // namespace ovlet
