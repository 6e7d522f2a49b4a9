#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace ovlet {

struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// A map by name that can be searched with a `string_view`, without making a string.
template <class Value>
using StringMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;

}  // namespace ovlet
