#pragma once

#include <optional>

#include "data/Item.h"
#include "engine/Sprite.h"
#include "uikit/pvButton.h"

namespace ovlet {

/// An item on sale, stamped once it is bought.
class ShopItemSlot : public Component {
 public:
  /// With the item's id.
  Event<int> OnClick;

  /// Optional: without it the tile is only for show.
  Ref<pvButton> slotBtn;
  /// Both optional.
  Ref<Sprite> displayNoBack;
  Ref<TextMesh> displayNoTxt;
  /// The tile's ground, to which the picture is fitted.
  Ref<Sprite> containerImg;
  Ref<Sprite> itemImg;
  Ref<Sprite> soldOutImg;

  void Show(const Item& item);

 protected:
  void OnEnable() override;

 private:
  int displayNo_ = 0;
  std::optional<Item> item_;
};

}  // namespace ovlet
