#pragma once

#include <string>
#include <string_view>

#include "uikit/pvButton.h"

namespace ovlet {

/// A message with a yes button, and perhaps a title and a no button. A click runs the button's callback,
/// then resets and closes the dialog; the Back key only closes it. Two are shared by all screens.
class pvDialog : public Component {
 public:
  static constexpr const char* YES_NO_DIALOG_PATH = "Default pvUI/Default YN Dialog";
  static constexpr const char* OK_DIALOG_PATH = "Default pvUI/Default OK Dialog";

  /// The shared dialogs, freshly reset.
  static pvDialog& GetDefault_YesNoDialog();
  static pvDialog& GetDefault_OkDialog();

  /// Fetches a shared dialog, fills it in and shows it.
  static void ShowYesNo(std::string_view title, std::string_view message, Callback onYes);
  static void ShowOk(std::string_view title, std::string_view message, Callback onYes = {});

  Ref<Object> rootWindow;
  Ref<TextMesh> titleTxt;
  /// Optional: what the title stands on, hidden while there is none.
  Ref<Object> titleRoot;
  Ref<TextMesh> msgTxt;
  /// Swallows the touches beside the dialog.
  Ref<pvButton> blackScreen;
  Ref<pvButton> noBtn;
  /// Also the one button of an OK dialog.
  Ref<pvButton> yesBtn;

  Callback OnYes;
  Callback OnNo;

  /// Clears the callbacks and the texts.
  void Init();

  std::string Title() const { return titleTxt ? titleTxt->Text() : std::string(); }
  void SetTitle(std::string_view title);
  const std::string& Message() const { return msgTxt->Text(); }
  void SetMessage(std::string_view message) { msgTxt->SetText(message); }

  void Show();
  /// Fills the dialog in first.
  void Show(std::string_view title, std::string_view message, Callback onYes = {});
  void Hide();

 protected:
  void OnEnable() override;

 private:
  void OnButtonClick(pvButton& button);

  static inline Ref<pvDialog> defaultYnDialog;
  static inline Ref<pvDialog> defaultOkDialog;
};

}  // namespace ovlet
