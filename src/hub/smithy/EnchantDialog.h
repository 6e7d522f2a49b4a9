#pragma once

#include <optional>

#include "data/Item.h"
#include "engine/Sprite.h"
#include "hub/items/ConfirmWindow.h"

namespace ovlet {

/// Shows an item at its next level and confirms the enchant. Whoever shows it has checked that the player can pay.
class EnchantDialog : public ConfirmWindow {
 public:
  static inline Ref<EnchantDialog> Instance;

  Ref<TextMesh> itemName;
  Ref<Sprite> itemImg;
  Ref<TextMesh> itemLevel;
  Ref<TextMesh> itemInfo;
  Ref<TextMesh> costGem;
  Ref<TextMesh> costStone;
  Ref<TextMesh> costGold;

  void Show(const Item& item);

 protected:
  void OnCreate() override;
  void OnYes() override;

 private:
  std::optional<Item> currItem_;
};

}  // namespace ovlet
