#pragma once

#include <array>
#include <string_view>

namespace ovlet {

struct AttendGift {
  std::string_view giftName;
  int giveCount;
};

/// What the daily gift holds, in the order its window shows it.
struct AttendGiftConfig {
  static constexpr std::array<AttendGift, 5> giftConfigList{
      {{"gold", 3000}, {"missile", 5}, {"digest_potion", 3}, {"enchant_stone", 5}, {"gem", 1}}};
};

}  // namespace ovlet
