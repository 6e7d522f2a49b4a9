#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "headless/HeadlessGame.h"

namespace ovlet::autoplay {

/// All that the automatic player can do to the game: touch it, press Back, and let time pass.
class Hand {
 public:
  explicit Hand(HeadlessGame& game) : game_(game) {}

  /// False, with no time spent, when no finger can reach a control of that name.
  bool Tap(std::string_view name);
  /// Gives a control that is still on its way, such as a window's button, a moment to come within reach.
  bool TapSoon(std::string_view name);
  void Tap(Vec2 at) { game_.Tap(at); }
  void Hold(Vec2 at, double seconds);
  void Rub(Vec2 at, double seconds) { game_.Rub(at, seconds); }
  void Swipe(Vec2 from, Vec2 to) { game_.Drag(from, to, 0.2); }
  void Chase(std::string_view name, double seconds);
  void Back() { game_.Press(Key::Back); }

  void Wait(double seconds) { game_.Wait(seconds); }
  /// False when it has not happened within `seconds`.
  bool WaitFor(double seconds, const std::function<bool()>& happened);

 private:
  HeadlessGame& game_;
};

}  // namespace ovlet::autoplay
