#pragma once

namespace ovlet {

/// Switches for development builds; both are off in a release.
struct AppConfig {
  /// Lets the classes' own debug logs write.
  static constexpr bool LOG_ALLOWED = false;
  /// Lets the test-mode warning show.
  static constexpr bool TEST_ALLOWED = false;
};

}  // namespace ovlet
