#pragma once

#include <concepts>
#include <vector>

#include "engine/Input.h"

namespace ovlet {

/// The open windows, in the order they were opened. It tells what the Back key closes, and whether the
/// play field may take touches.
class pvWindowManager {
 public:
  static inline Event<Object&> OnWindowClosed;

  /// Shows the window and lists it, even when it is listed already.
  static void OpenWindow(Object& window);
  /// Hides the window, takes its first entry off the list and raises `OnWindowClosed`, listed or not.
  static void CloseWindow(Object& window);
  /// Closes the latest window that is counted, if any.
  static void CloseTopWindow();

  /// The entries whose object is active. One that its owner hid directly stays listed, but does not count.
  static int GetWindowCount();
  /// Whether the window is listed, shown or not.
  static bool IsOpenedWindow(Object& window);

  /// For a screen's `OnUpdate`: Back closes the top window, or with none open runs `ownAction`.
  template <std::invocable Call>
  static void HandleBackKey(Call&& ownAction) {
    if (!Keys::WasPressed(Key::Back)) return;
    if (GetWindowCount() > 0) {
      CloseTopWindow();
    } else {
      ownAction();
    }
  }

 private:
  static inline std::vector<Ref<Object>> windows_;
};

}  // namespace ovlet
