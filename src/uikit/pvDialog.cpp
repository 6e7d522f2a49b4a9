/*
 * Fills, shows and closes a dialog, and routes both of its buttons to one handler. The static
 * helpers fetch a shared instance, which `Reset` clears of the previous caller's callbacks and
 * texts, and hand it to `Show`. Opening and closing go through `pvWindowManager`, with
 * `rootWindow` as the window.
 */
#include "uikit/pvDialog.h"

#include "uikit/KeptInstance.h"
#include "uikit/pvWindowManager.h"

namespace ovlet {
namespace {

pvDialog& Reset(pvDialog& dialog) {
  dialog.Init();
  return dialog;
}

}  // namespace

pvDialog& pvDialog::GetDefault_YesNoDialog() { return Reset(KeptInstance(defaultYnDialog, YES_NO_DIALOG_PATH)); }

pvDialog& pvDialog::GetDefault_OkDialog() { return Reset(KeptInstance(defaultOkDialog, OK_DIALOG_PATH)); }

void pvDialog::ShowYesNo(std::string_view title, std::string_view message, Callback onYes) {
  GetDefault_YesNoDialog().Show(title, message, std::move(onYes));
}

void pvDialog::ShowOk(std::string_view title, std::string_view message, Callback onYes) {
  GetDefault_OkDialog().Show(title, message, std::move(onYes));
}

// A caller that needs `OnNo` sets it after fetching a shared dialog, since fetching runs this.
void pvDialog::Init() {
  OnNo = nullptr;
  OnYes = nullptr;
  SetTitle("");
  SetMessage("");
}

void pvDialog::SetTitle(std::string_view title) {
  if (titleTxt) titleTxt->SetText(title);
  if (titleRoot) titleRoot->SetActive(!title.empty());
}

void pvDialog::Show() { pvWindowManager::OpenWindow(*rootWindow); }

void pvDialog::Show(std::string_view title, std::string_view message, Callback onYes) {
  SetTitle(title);
  SetMessage(message);
  // Leaving out `onYes` empties `OnYes`, while `OnNo` stays as it was.
  OnYes = std::move(onYes);
  Show();
}

void pvDialog::Hide() { pvWindowManager::CloseWindow(*rootWindow); }

void pvDialog::OnEnable() {
  if (yesBtn) Listen(yesBtn->OnButtonClick, &pvDialog::OnButtonClick);
  if (noBtn) Listen(noBtn->OnButtonClick, &pvDialog::OnButtonClick);
}

// The yes button is told apart by comparison, and any other button counts as no.
void pvDialog::OnButtonClick(pvButton& button) {
  // A callback that fails must not leave the player behind a dialog that will not close.
  Guarded(yesBtn == button ? OnYes : OnNo);
  Init();
  Hide();
}

}  // namespace ovlet
