#pragma once

#include <map>

#include "side_games/gift_box/GiftOvletGift.h"

namespace ovlet {

/// Which box waits on each stage, and what a box may hold. The templates take their values from here.
class GiftOvletConfig {
 public:
  using GiftTypes = GiftOvletGift::GiftTypes;
  enum class BoxTypes { GiftBox, GoldBox };

  struct Gift {
    GiftTypes giftType;
    int giveCount;
    /// In percent.
    int chance;
  };
  struct GiftBox {
    int stageId;
    BoxTypes boxType;
    int hp;
  };

  /// One chance must be 100: the game ends with the last gift taken, so a box is never empty.
  static const std::map<GiftTypes, Gift> gifts;

  /// Stage 1 has none; to ask for it is an error.
  static const GiftBox& GetGiftBox(int stageId) { return GIFT_BOXES.at(stageId); }
  static std::string BoxImageName(int stageId);

 private:
  static const std::map<int, GiftBox> GIFT_BOXES;
};

}  // namespace ovlet
