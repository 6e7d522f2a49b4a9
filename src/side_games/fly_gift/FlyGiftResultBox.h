#pragma once

#include <vector>

#include "engine/TextMesh.h"
#include "side_games/fly_gift/FlyGiftConfig.h"

namespace ovlet {

/// Shows for a moment what a flying gift has paid. It is no window, and play goes on behind it.
class FlyGiftResultBox : public Component {
 public:
  static constexpr float SHOW_TIME_SEC = 1.5f;
  static constexpr const char* RESULT_SOUND = "item";

  static inline Ref<FlyGiftResultBox> Instance;

  Ref<Object> rootWin;
  /// In type order, from gold.
  std::vector<Ref<Object>> giftImgs;
  Ref<TextMesh> message;

  void Setup();
  void Show(const FlyGiftConfigData& gift, int giveCount);
  void Hide() { rootWin->Hide(); }

 protected:
  void OnCreate() override;
};

}  // namespace ovlet
