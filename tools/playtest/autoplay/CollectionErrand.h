#pragma once

#include "data/Monster.h"
#include "playtest/autoplay/ScreenPlayer.h"

namespace ovlet::autoplay {

/// Sells every duplicate, and raises a few pets at a time until they have evolved.
class CollectionErrand final : public Errand {
 public:
  using Errand::Errand;

  std::string_view Scene() const override { return "CollectionScene"; }
  std::string_view Door() const override { return "collectionBtn"; }
  bool IsDue() const override;

 private:
  void Work() override;
  void Open(const Monster& monster);
  void Sell(const Monster& monster);
  void Feed(const Monster& monster);
  void GivePotion();
  void Evolve(const Monster& monster);

  /// The monster whose view was opened last.
  int openedId_ = 0;
};

}  // namespace ovlet::autoplay
