#pragma once

#include "engine/Sprite.h"
#include "hub/items/KeeperPanel.h"
#include "uikit/pvButton.h"

namespace ovlet {

/// The smith's panel: an item as it is now, and what its next level costs.
class SmithyNpcUI : public KeeperPanel {
 public:
  static inline Ref<SmithyNpcUI> Instance;

  Ref<Sprite> itemImg;
  Ref<TextMesh> itemLevel;
  Ref<TextMesh> itemName;
  Ref<TextMesh> currAbility;
  Ref<Object> costRoot;
  Ref<TextMesh> costGem;
  Ref<TextMesh> costStone;
  Ref<TextMesh> costGold;
  Ref<pvButton> enchantBtn;
  Ref<Object> maxEnchantedMsg;

  void ShowGreet() { ShowView(greetMentRoot); }
  void ShowNoSelectedItemMsg() { ShowView(noItemRoot); }

 protected:
  void OnCreate() override;
  void OnEnable() override { Listen(enchantBtn->OnButtonClick, &SmithyNpcUI::OnEnchantClick); }
  void Describe(const Item& item) override;

 private:
  void OnEnchantClick();
};

}  // namespace ovlet
