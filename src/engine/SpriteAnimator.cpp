/*
 * Finds a clip by name and plays it with a routine that shows a picture, waits and goes on to the
 * next.
 */
#include "engine/SpriteAnimator.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/Sprite.h"

namespace ovlet {

void SpriteAnimator::Play(std::string_view clipName) {
  const auto found = clips.find(clipName);
  if (found == clips.end()) throw std::out_of_range(fmt::format("there is no animation clip \"{}\"", clipName));
  // Comes after the lookup, so an unknown name leaves the running clip alone.
  StopRoutines();
  Start(PlayRoutine(&found->second));
}

// `clip` points into `clips` across the waits, so its entry must stay there while it plays.
Routine SpriteAnimator::PlayRoutine(const Clip* clip) {
  for (const std::string& frame : clip->frames) {
    Owner().Get<Sprite>().SetSprite(frame);
    co_await Seconds(clip->frameSeconds);
  }
  OnComplete();
}

}  // namespace ovlet
