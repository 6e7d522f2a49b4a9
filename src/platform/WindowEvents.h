#pragma once

#include <SDL.h>

#include <vector>

#include "engine/Input.h"

namespace ovlet {

/// Turns SDL's events into the engine's fingers and keys. The mouse is one more finger.
class WindowEvents {
 public:
  explicit WindowEvents(Input& input) : input_(input) {}

  void Take(const SDL_Event& event, SDL_Point windowSize);

  bool IsClosed() const { return closed_; }
  /// Minimised or in the background: game time stands still.
  bool IsAway() const { return away_; }

 private:
  struct Contact {
    SDL_TouchID device;
    SDL_FingerID id;
    int finger;
  };

  void TakeTouch(const SDL_TouchFingerEvent& touch, SDL_Point windowSize);
  void GoAway();

  Input& input_;
  std::vector<Contact> contacts_;
  int lastFinger_ = 0;
  bool closed_ = false;
  bool away_ = false;
};

}  // namespace ovlet
