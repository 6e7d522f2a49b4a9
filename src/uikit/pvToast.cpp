/*
 * Fetches the shared toast, sets its text, shows its root object and schedules `Hide` after
 * `ShowTime()` seconds.
 */
#include "uikit/pvToast.h"

#include "uikit/KeptInstance.h"

namespace ovlet {

pvToast& pvToast::GetDefaultToast() { return KeptInstance(defaultToast, TOAST_PATH); }

void pvToast::ShowMessage(std::string_view message) {
  pvToast& toast = GetDefaultToast();
  toast.SetMessage(message);
  toast.Show();
}

void pvToast::Show() {
  rootWindow->Show();
  Invoke(ShowTime(), [this] { Hide(); });
}

}  // namespace ovlet
