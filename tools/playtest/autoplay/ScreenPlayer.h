#pragma once

#include <string_view>

#include "playtest/autoplay/Diary.h"
#include "playtest/autoplay/Hand.h"

namespace ovlet::autoplay {

/// Plays one screen. Each move is chosen afresh from what is shown and what is saved, so a lesson or a window
/// may come between any two, and play can begin anywhere.
class ScreenPlayer {
 public:
  ScreenPlayer(Hand& hand, Diary& diary) : hand_(hand), diary_(diary) {}
  virtual ~ScreenPlayer() = default;

  virtual std::string_view Scene() const = 0;
  /// A few seconds of play at most.
  virtual void Move() = 0;

 protected:
  /// Notes the deed once the game has answered it, which may take an animation's time.
  void NoteWhen(Deed deed, const std::function<bool()>& answered) {
    constexpr double LONGEST_ANIMATION = 10;
    if (hand_.WaitFor(LONGEST_ANIMATION, answered)) diary_.Note(deed);
  }

  Hand& hand_;
  Diary& diary_;
};

/// A screen that is entered from the map when there is something to do there, and left when that is done.
class Errand : public ScreenPlayer {
 public:
  using ScreenPlayer::ScreenPlayer;

  /// The map's button that leads there.
  virtual std::string_view Door() const = 0;
  virtual bool IsDue() const = 0;

  void Move() final { IsDue() ? Work() : hand_.Back(); }

 protected:
  virtual void Work() = 0;
};

}  // namespace ovlet::autoplay
