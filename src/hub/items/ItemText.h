#pragma once

#include <string>
#include <string_view>

#include "data/Item.h"

namespace ovlet {

/// How items are worded, and which picture shows them, wherever the player meets them.
struct ItemText {
  static std::string SpriteName(const Item& item);
  /// Of a category, and of the slot that takes it.
  static const std::string& TypeName(int categoryId);

  /// "+3"
  static std::string Level(int level);
  /// "+3 Gem Doll"
  static std::string Title(const Item& item, int level);
  /// "No.2"
  static std::string Number(int displayNo);

  static constexpr std::string_view DETAIL_BREAK = "\n^c46df";

  /// One of an item's ability texts, with its title and its detail on a line and in a colour each.
  static std::string Ability(std::string_view desc, std::string_view detailBreak = DETAIL_BREAK);
  /// The same, followed by what an enchant adds.
  static std::string AbilityAndGain(std::string_view desc, const Item& item,
                                    std::string_view detailBreak = DETAIL_BREAK);
};

}  // namespace ovlet
