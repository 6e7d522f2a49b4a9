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
