/*
 * Takes an idle clone, fills it in, starts its rise and books its return to the pool.
 */
#include "uikit/pvFlyingToastQueue.h"

namespace ovlet {

void pvFlyingToastQueue::OnCreate() {
  if (makeQueueOnAwake) MakeQueue();
}

void pvFlyingToastQueue::PlayNext(Vec3 position, std::optional<std::string_view> message, std::string_view iconName) {
  pvFlyingToast* toast = queue_.Take();
  if (!toast) return;
  // An empty message counts as given and clears the text, while an empty icon name counts as none.
  if (message && toast->toastMessage) toast->toastMessage->SetText(*message);
  if (!iconName.empty() && toast->toastIcon) toast->toastIcon->SetSprite(iconName);
  toast->PlayFly(position);
  queue_.GiveBackAfter(*this, toast->flySecond, *toast);
}

}  // namespace ovlet
