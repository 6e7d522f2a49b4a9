#pragma once

#include <memory>
#include <string_view>

#include "platform/Assets.h"

namespace ovlet {

class Engine;
class MixerAudio;

/// The game's window: portrait, resizable and letterboxed, with the mouse, fingers and keys.
class Window {
 public:
  /// Throws when there is no display.
  explicit Window(const Assets& assets);
  ~Window();

  /// Steps and draws `engine` in real time, until the player closes the window or `quitRequested` is set.
  /// While the window is minimised, the game and its `audio` stand still.
  void Run(Engine& engine, MixerAudio& audio, const bool& quitRequested);

  /// Tells the player why the game cannot run: on standard error, and in a box too when the game was
  /// started from the desktop, where nobody reads that.
  static void ReportFailure(std::string_view message);

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ovlet
