#pragma once

#include <optional>

#include "engine/Sprite.h"
#include "side_games/FallingPiece.h"
#include "side_games/gold_game/GoldGameConfig.h"

namespace ovlet {

/// A coin of the gold-catch game, or its gem. It stays shown while it is parked.
class DropGold : public FallingPiece {
 public:
  static constexpr const char* GOLD_SPRITE_NAME_FORMAT = "drop_gold_{0}";
  static constexpr float DROP_SPEED = 0.5f;
  static constexpr float STANDBY_MIN_X = -2.42f;
  static constexpr float STANDBY_MAX_X = 3.02f;
  static constexpr float STANDBY_Y = 7.12f;
  static constexpr float DROP_DEST_Y = -8.5f;

  DropGold() : FallingPiece({STANDBY_MIN_X, STANDBY_MAX_X, STANDBY_Y, DROP_DEST_Y}) {}

  Ref<Sprite> sprite_;
  /// Half the speed of a coin.
  bool useGemDropSpeed = false;

  /// The coin that it shows; none for the gem.
  const std::optional<GoldGameConfig::Gold>& Config() const { return config_; }
  void Init(std::optional<GoldGameConfig::Gold> config);
  void StartDrop(Action<DropGold&> on_drop_success);

 private:
  std::optional<GoldGameConfig::Gold> config_;
};

}  // namespace ovlet
