#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/StringMap.h"

namespace ovlet {

/// Flips the `Sprite` of its object through the pictures of a clip.
class SpriteAnimator : public Component {
 public:
  struct Clip {
    std::vector<std::string> frames;
    float frameSeconds = 0.1f;
  };

  StringMap<Clip> clips;
  /// Runs when a clip's last picture has had its time.
  Callback OnComplete;

  /// Plays a clip once, in place of the one that runs. Hiding the object ends it without `OnComplete`.
  void Play(std::string_view clipName);

 private:
  Routine PlayRoutine(const Clip* clip);
};

}  // namespace ovlet
