#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "uikit/EffectPool.h"
#include "uikit/pvFlyingToast.h"

namespace ovlet {

/// A pool of rising notes. A request that finds none idle, or no pool yet, is dropped.
class pvFlyingToastQueue : public Component {
 public:
  /// Tells the queues of one object apart.
  std::string id;
  Template<pvFlyingToast> flyingToast;
  int queueSize = 0;
  /// Otherwise the owner calls `MakeQueue`.
  bool makeQueueOnAwake = false;

  void MakeQueue() { queue_.Fill(flyingToast, queueSize); }
  /// At a world position. Without a message or an icon name the clone keeps its last.
  void PlayNext(Vec3 position, std::optional<std::string_view> message = {}, std::string_view iconName = {});

 protected:
  void OnCreate() override;

 private:
  EffectPool<pvFlyingToast> queue_;
};

}  // namespace ovlet
