#pragma once

namespace ovlet {

struct ResConfig {
  /// The template of the shopkeeper's speech box.
  static constexpr const char* TUTO_MENT_BOX_NAME = "TutorialMentBox(Shop)";
};

}  // namespace ovlet
