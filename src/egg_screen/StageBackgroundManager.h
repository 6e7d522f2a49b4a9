#pragma once

#include <map>

#include "engine/Object.h"

namespace ovlet {

/// The stages' backgrounds, each made on first use and kept across screens. One shows at a time, and the
/// screen that shows it hides it when it goes.
class StageBackgroundManager {
 public:
  static constexpr const char* BACKGROUND_RES_FORMAT = "Stage Backgrounds/Stage Background {0}";

  static void Show(int stage_id);
  static void HideBackground();
  /// The one shown last; absent before the first, and for a stage without a background.
  static Ref<Object> CurrBackground() { return currBackground_; }
  static Ref<Object> GetBackground(int stage_id);

 private:
  static Ref<Object> Instantiate_Res(int stage_id);

  static inline std::map<int, Ref<Object>> background_pool_;
  static inline Ref<Object> currBackground_;
};

}  // namespace ovlet
