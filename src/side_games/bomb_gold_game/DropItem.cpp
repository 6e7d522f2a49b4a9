/*
 * Makes an item from its id's template and runs its flight: shown, falling, then reported and put
 * back if nobody caught it.
 */
#include "side_games/bomb_gold_game/DropItem.h"

#include "engine/Resources.h"
#include "side_games/bomb_gold_game/Config.h"

namespace ovlet::BombGoldGame {

DropItem& DropItem::InstantiateDropItem(int dropItemId) {
  auto& item = Resources::Instantiate<DropItem>(TemplatePath(dropItemId));
  item.ItemId = dropItemId;
  return item;
}

void DropItem::Drop() {
  Show();
  Fall(ItemId == Config::ID_BOMB ? BOMB_SPEED : DROP_SPEED, [this] { OnDropSuccess(); });
}

void DropItem::Withdraw() {
  StopDrop();
  StandBy();
  Hide();
}

void DropItem::OnDropSuccess() {
  // Listeners run first, while the item is still shown at the bottom.
  OnDropSuccessEvent(*this);
  Withdraw();
}

}  // namespace ovlet::BombGoldGame
