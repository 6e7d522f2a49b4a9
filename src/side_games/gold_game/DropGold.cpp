/*
 * Dresses a falling piece and starts its fall, passing the piece itself to the callback.
 */
#include "side_games/gold_game/DropGold.h"

#include "text/Format.h"

namespace ovlet {

void DropGold::Init(std::optional<GoldGameConfig::Gold> config) {
  config_ = config;
  // Without a config the sprite stays as it is.
  if (config_) sprite_->SetSprite(Format(GOLD_SPRITE_NAME_FORMAT, GoldGameConfig::NameOf(config_->gold_type_)));
}

void DropGold::StartDrop(Action<DropGold&> on_drop_success) {
  Fall(useGemDropSpeed ? DROP_SPEED / 2 : DROP_SPEED, [this, on_drop_success] { on_drop_success(*this); });
}

}  // namespace ovlet
