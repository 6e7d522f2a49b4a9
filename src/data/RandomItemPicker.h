#pragma once

#include <concepts>
#include <ranges>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/Random.h"

namespace ovlet {

/// Anything with a `float chance_`: its weight in a draw, 0 or more.
template <class T>
concept IRandomItem = std::same_as<decltype(T::chance_), float>;

struct RandomItemPicker {
  /// One element of `items` itself, as likely as its share of the weights, which need not add up to 100.
  template <std::ranges::forward_range Items>
  requires IRandomItem<std::ranges::range_value_t<Items>>
  static auto& Pick(Items& items) {
    if (std::ranges::empty(items)) throw std::invalid_argument("There is nothing to pick from");
    float total = 0;
    for (const auto& item : items) total += item.chance_;

    const float draw = Random::Range(0.0f, total);
    float reach = 0;
    for (auto& item : items) {
      reach += item.chance_;
      if (draw < reach) return item;
    }
    // The draw was the total itself, or no element has any weight.
    Log::Error("코드 오류");
    return *std::ranges::begin(items);
  }
};

}  // namespace ovlet
