/*
 * Keeps a list of open windows that changes with OpenWindow and CloseWindow but holds only
 * references, so an entry can become null or inactive in the meantime. Counting and closing the
 * top one therefore pass over such entries.
 */
#include "uikit/pvWindowManager.h"

#include <algorithm>

#include "data/AppConfig.h"
#include "text/Format.h"

namespace ovlet {
namespace {

bool IsCounted(const Ref<Object>& window) { return window && window->IsActive(); }

void DebugLog(std::string_view what, const Object& window) {
  if (AppConfig::LOG_ALLOWED) Log::Info(Format("#Window# {0} {1}", what, window.name));
}

}  // namespace

void pvWindowManager::OpenWindow(Object& window) {
  DebugLog("open", window);
  window.Show();
  // A window that went with its screen is never closed.
  std::erase(windows_, nullptr);
  windows_.emplace_back(window);
}

void pvWindowManager::CloseWindow(Object& window) {
  DebugLog("close", window);
  window.Hide();
  // A window opened twice is still listed once after this.
  if (const auto entry = std::ranges::find(windows_, Ref(window)); entry != windows_.end()) windows_.erase(entry);
  OnWindowClosed(window);
}

void pvWindowManager::CloseTopWindow() {
  // Searched from the end: with A, B and C open and C hidden by its owner, B is closed.
  const auto top = std::find_if(windows_.rbegin(), windows_.rend(), IsCounted);
  if (top != windows_.rend()) CloseWindow(**top);
}

int pvWindowManager::GetWindowCount() { return static_cast<int>(std::ranges::count_if(windows_, IsCounted)); }

bool pvWindowManager::IsOpenedWindow(Object& window) {
  return std::ranges::find(windows_, Ref(window)) != windows_.end();
}

}  // namespace ovlet
