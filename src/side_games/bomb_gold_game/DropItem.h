#pragma once

#include <string>

#include "side_games/FallingPiece.h"

namespace ovlet::BombGoldGame {

/// A coin, a gift or a bomb of the bomb game. It is shown only while it falls.
class DropItem : public FallingPiece {
 public:
  static constexpr float DROP_SPEED = 0.5f;
  static constexpr float BOMB_SPEED = 0.3f;
  static constexpr float START_X_MIN = -2.42f;
  static constexpr float START_X_MAX = 3.02f;
  static constexpr float START_Y = 7.12f;
  static constexpr float DEST_Y = -8.5f;

  DropItem() : FallingPiece({START_X_MIN, START_X_MAX, START_Y, DEST_Y}) {}

  static std::string TemplatePath(int dropItemId) { return "BombGoldGame/DropItem" + std::to_string(dropItemId); }
  static DropItem& InstantiateDropItem(int dropItemId);

  int ItemId = 0;
  /// It has reached the bottom uncaught.
  Event<DropItem&> OnDropSuccessEvent;

  bool IsActive() const { return Owner().IsActive(); }
  void Show() { Owner().Show(); }
  void Hide() { Owner().Hide(); }

  void Drop();
  /// Stops it, and puts it back at standby, hidden.
  void Withdraw();

 private:
  void OnDropSuccess();
};

}  // namespace ovlet::BombGoldGame
