#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/Component.h"
#include "text/Format.h"

namespace ovlet {

/// Every text the player reads, by key: Korean on a Korean device, English on any other.
///
/// As a component it puts the text of `key` on its own object's text mesh, once, when it starts.
class pvLang : public Component {
 public:
  /// The text lives as long as the process. A key that the table lacks throws `std::out_of_range`.
  static const std::string& Get(std::string_view key);

  /// The text with its placeholders filled: `pvLang::Format("TUTO_FEED_2", price)`.
  template <class... Args>
  static std::string Format(std::string_view key, const Args&... args) {
    return ovlet::Format(Get(key), args...);
  }

  explicit pvLang(std::string textKey = {}) : key(std::move(textKey)) {}

  std::string key;

 protected:
  void OnStart() override;
};

}  // namespace ovlet
