#include "uikit/pvWindowManager.h"

#include <algorithm>

namespace ovlet {
namespace {

bool IsCounted(const Ref<Object>& window) { return window && window->IsActive(); }

}  // namespace

void pvWindowManager::OpenWindow(Object& window) {
  window.Show();
  // A window that went with its screen is never closed.
  std::erase(windows_, nullptr);
  windows_.emplace_back(window);
}

void pvWindowManager::CloseWindow(Object& window) {
  window.Hide();
  if (const auto entry = std::ranges::find(windows_, Ref(window)); entry != windows_.end()) windows_.erase(entry);
  OnWindowClosed(window);
}

void pvWindowManager::CloseTopWindow() {
  const auto top = std::find_if(windows_.rbegin(), windows_.rend(), IsCounted);
  if (top != windows_.rend()) CloseWindow(**top);
}

int pvWindowManager::GetWindowCount() { return static_cast<int>(std::ranges::count_if(windows_, IsCounted)); }

bool pvWindowManager::IsOpenedWindow(Object& window) {
  return std::ranges::find(windows_, Ref(window)) != windows_.end();
}

}  // namespace ovlet
