#pragma once

#include "playtest/autoplay/ScreenPlayer.h"

namespace ovlet::autoplay {

/// Unlocks slots, and wears the best item owned in each.
class ItemBoxErrand final : public Errand {
 public:
  using Errand::Errand;

  std::string_view Scene() const override { return "ItemBoxScene"; }
  std::string_view Door() const override { return "itemBoxBtn"; }
  bool IsDue() const override;

 private:
  void Work() override;
};

/// Buys the next item of the shopping list.
class ShopErrand final : public Errand {
 public:
  using Errand::Errand;

  std::string_view Scene() const override { return "ShopScene"; }
  std::string_view Door() const override { return "shopBtn"; }
  bool IsDue() const override;

 private:
  void Work() override;
};

/// Enchants what is worn, with the gold and the stones that can be spared.
class SmithyErrand final : public Errand {
 public:
  using Errand::Errand;

  std::string_view Scene() const override { return "SmithyScene"; }
  std::string_view Door() const override { return "smithyBtn"; }
  bool IsDue() const override;

 private:
  void Work() override;
};

}  // namespace ovlet::autoplay
