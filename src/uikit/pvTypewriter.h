#pragma once

#include <string>
#include <string_view>

#include "engine/TextMesh.h"

namespace ovlet {

/// Types a text, character by character. It is laid out whole first, so no word jumps to the next line.
class pvTypewriter : public Component {
 public:
  /// Seconds a character.
  static constexpr float TYPE_WRITE_SPEED = 0.03f;

  /// The whole text is shown. For an empty one it is raised before `Play` returns.
  Event<> OnComplete;
  Ref<TextMesh> msgTxt;

  /// Takes over from a text that is still being typed. The typewriter's object must be shown.
  void Play(std::string_view message) { Start(PlayRoutine(std::string(message))); }

 private:
  Routine PlayRoutine(std::string message);

  unsigned newestRun_ = 0;
};

}  // namespace ovlet
