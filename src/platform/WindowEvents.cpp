/*
 * Turns SDL events into the engine's input: fingers in world coordinates, and the keys Back and
 * Menu. The left mouse button acts as one finger, and each touch contact gets a number of its own
 * for as long as it lasts. Two flags tell the window's loop whether the window is closed or away;
 * going away also lifts every finger.
 */
#include "platform/WindowEvents.h"

#include <algorithm>

#include "platform/FrameRenderer.h"

namespace ovlet {
namespace {

constexpr int MOUSE_FINGER = 0;

// Undoes the letterboxing, so the point and `windowSize` must be in the same unit.
Vec2 ToWorld(float x, float y, SDL_Point windowSize) {
  return Letterbox(windowSize.x, windowSize.y).worldToPixels.Inverse().Point({x, y});
}

// Judges by what the key means in the player's layout, except for the Back key, known by its
// scancode.
std::optional<Key> KeyOf(SDL_Scancode place, SDL_Keycode meaning) {
  if (meaning == SDLK_ESCAPE || place == SDL_SCANCODE_AC_BACK) return Key::Back;
  if (meaning == SDLK_F1 || meaning == SDLK_MENU || meaning == SDLK_APPLICATION) return Key::Menu;
  return std::nullopt;
}

}  // namespace

void WindowEvents::Take(const SDL_Event& event, SDL_Point windowSize) {
  const auto pointOf = [&](const auto& mouse) {
    return ToWorld(static_cast<float>(mouse.x), static_cast<float>(mouse.y), windowSize);
  };
  switch (event.type) {
    case SDL_QUIT: closed_ = true; break;
    case SDL_APP_WILLENTERBACKGROUND: GoAway(); break;
    case SDL_APP_DIDENTERFOREGROUND: away_ = false; break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: GoAway(); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: away_ = false; break;
      }
      break;
    case SDL_KEYDOWN:
      // A key held down repeats its event; only the first counts.
      if (const auto key = KeyOf(event.key.keysym.scancode, event.key.keysym.sym); key && !event.key.repeat) {
        input_.KeyDown(*key);
      }
      break;
    // SDL repeats every touch as a mouse event, and may do the reverse: the copies are dropped.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      if (event.type == SDL_MOUSEBUTTONUP) return input_.FingerUp(MOUSE_FINGER);
      input_.FingerDown(MOUSE_FINGER, pointOf(event.button));
      break;
    case SDL_MOUSEMOTION:
      // Movement matters only while the left button is held, as a finger has no hovering.
      if (event.motion.which != SDL_TOUCH_MOUSEID && (event.motion.state & SDL_BUTTON_LMASK)) {
        input_.FingerMove(MOUSE_FINGER, pointOf(event.motion));
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) TakeTouch(event.tfinger, windowSize);
      break;
  }
}

void WindowEvents::TakeTouch(const SDL_TouchFingerEvent& touch, SDL_Point windowSize) {
  const Vec2 point =
      ToWorld(touch.x * static_cast<float>(windowSize.x), touch.y * static_cast<float>(windowSize.y), windowSize);
  // Finger ids are compared together with the device, since two devices may use the same one.
  const auto contact = std::ranges::find_if(
      contacts_, [&](const Contact& known) { return known.device == touch.touchId && known.id == touch.fingerId; });

  if (contact == contacts_.end()) {
    // A contact forgotten by GoAway may still move or lift; it is ignored until it is pressed
    // anew.
    if (touch.type != SDL_FINGERDOWN) return;
    contacts_.push_back({touch.touchId, touch.fingerId, ++lastFinger_});
    input_.FingerDown(lastFinger_, point);
  } else if (touch.type == SDL_FINGERUP) {
    input_.FingerUp(contact->finger);
    contacts_.erase(contact);
  } else {
    input_.FingerMove(contact->finger, point);
  }
}

/// No release is reported to a window that is away, so a finger would stay down for ever.
void WindowEvents::GoAway() {
  away_ = true;
  input_.FingerUp(MOUSE_FINGER);
  // Empties the list as it is read, so that late events of these contacts find no match.
  for (const Contact& contact : std::exchange(contacts_, {})) input_.FingerUp(contact.finger);
}

}  // namespace ovlet
