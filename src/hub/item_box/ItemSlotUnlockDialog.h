#pragma once

#include "hub/items/ConfirmWindow.h"

namespace ovlet {

/// Sells an equip slot for gems. The slots are unlocked in their order.
class ItemSlotUnlockDialog : public ConfirmWindow {
 public:
  static constexpr const char* PAY_SOUND = "pay";

  static inline Ref<ItemSlotUnlockDialog> Instance;

  /// When the slot before this one is still locked, the toast says so.
  static bool CheckPrevSlotUnlocked(int slotId);

  Ref<TextMesh> itemTypeRibbonTxt;
  Ref<TextMesh> msgTxt;
  Ref<TextMesh> priceGem;

  Callback OnUnlockSuccess;

  void Setup();
  void Show(int slotId, Callback onUnlockSuccess);
  /// In gems, for the slot on offer.
  int GetUnlockCost() const;

 protected:
  void OnCreate() override { Instance = this; }
  void OnYes() override;

 private:
  int currSlotId_ = 0;
};

}  // namespace ovlet
