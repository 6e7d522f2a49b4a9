#pragma once

#include <string>
#include <string_view>

#include "engine/TextMesh.h"

namespace ovlet {

/// A one-line message that shows for a moment and hides itself. It is no window: Back leaves it alone.
class pvToast : public Component {
 public:
  static constexpr const char* TOAST_PATH = "Default pvUI/Default pvToast";
  static constexpr float DEFAULT_SHOW_TIME = 1.5f;

  /// The toast that all screens share.
  static pvToast& GetDefaultToast();
  /// Shows `message` on the shared toast.
  static void ShowMessage(std::string_view message);

  Ref<Object> rootWindow;
  Ref<TextMesh> msgTxt;
  float customShowTime = 0;

  const std::string& Message() const { return msgTxt->Text(); }
  void SetMessage(std::string_view message) { msgTxt->SetText(message); }
  float ShowTime() const { return customShowTime > 0 ? customShowTime : DEFAULT_SHOW_TIME; }
  void SetShowTime(float seconds) { customShowTime = seconds; }

  /// Showing it again does not put off the hiding that is already due.
  void Show();
  void Hide() { rootWindow->Hide(); }

 protected:
  void OnCreate() override { Hide(); }

 private:
  static inline Ref<pvToast> defaultToast;
};

}  // namespace ovlet
