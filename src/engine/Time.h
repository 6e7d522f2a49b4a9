#pragma once

namespace ovlet {

/// Game time: it advances in fixed steps, and stands still while the game is in the background.
struct Time {
  static constexpr int STEPS_PER_SECOND = 60;
  static constexpr double STEP = 1.0 / STEPS_PER_SECOND;
  /// Durations are floats, so a moment this close to another counts as reached.
  static constexpr double SLACK = 1e-4;

  /// Seconds since the game started.
  static double Now();
  static constexpr float Delta() { return static_cast<float>(STEP); }
};

}  // namespace ovlet
