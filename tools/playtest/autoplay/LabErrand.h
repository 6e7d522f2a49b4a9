#pragma once

#include "playtest/autoplay/ScreenPlayer.h"

namespace ovlet::autoplay {

/// Compounds a nuclear missile: one out of curiosity, and more once the gems are not needed for the shop.
class LabErrand final : public Errand {
 public:
  using Errand::Errand;

  std::string_view Scene() const override { return "LaborScene"; }
  std::string_view Door() const override { return "laborBtn"; }
  bool IsDue() const override;

 private:
  void Work() override;
};

}  // namespace ovlet::autoplay
