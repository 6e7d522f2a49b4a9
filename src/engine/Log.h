#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace ovlet {

struct Log {
  enum class Level {
    Info,
    Error,
    /// A defect of the game itself: an uncaught error, a missing picture, a text that does not fit.
    /// A player's game carries on; a played script fails.
    Fault,
  };
  using Sink = std::function<void(Level, std::string_view)>;

  static void Info(std::string_view message);
  static void Error(std::string_view message);
  static void Fault(std::string_view message);

  /// Sends the log elsewhere. An empty sink restores the standard streams.
  static void SetSink(Sink sink);
};

/// Runs game code on the engine's behalf: an error that escapes is logged and ends that call only.
template <class Call>
void Guarded(Call&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    Log::Fault(std::string("uncaught error: ") + error.what());
  }
}

}  // namespace ovlet
