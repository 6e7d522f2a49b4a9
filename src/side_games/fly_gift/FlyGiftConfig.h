#pragma once

#include <algorithm>
#include <array>

namespace ovlet {

/// The value is the number in the gift's text keys.
enum class FlyGiftType { none, gold, digest_potion, evo_fruit, enchant_stone, gem };

/// A gift, its weight in the draw and how much of it is paid, on any stage.
struct FlyGiftConfigData {
  FlyGiftType gift_type_;
  float chance_;
  int BaseGiveCount;

  constexpr int giftId() const { return static_cast<int>(gift_type_); }
};

struct FlyGiftConfig {
  static constexpr std::array<FlyGiftConfigData, 5> gifts_{{{FlyGiftType::gold, 20, 30000},
                                                            {FlyGiftType::digest_potion, 20, 10},
                                                            {FlyGiftType::evo_fruit, 20, 5},
                                                            {FlyGiftType::enchant_stone, 20, 20},
                                                            {FlyGiftType::gem, 20, 3}}};

  /// Null for a type without a row.
  static const FlyGiftConfigData* GetConfigData(FlyGiftType type) {
    const auto row = std::ranges::find(gifts_, type, &FlyGiftConfigData::gift_type_);
    return row == gifts_.end() ? nullptr : &*row;
  }
};

}  // namespace ovlet
