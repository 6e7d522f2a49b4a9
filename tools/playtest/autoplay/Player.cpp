/*
 * Plays from whatever screen is loaded until the all-clear box is shown. Each turn deals with a
 * window first, then a lesson, and only then hands over to the player whose scene name matches.
 * The watchdog checks after each turn and ends the run by throwing.
 */
#include "playtest/autoplay/Player.h"

#include <algorithm>
#include <stdexcept>

#include "data/StageConfig.h"
#include "data/StageHelper.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "headless/Inspector.h"
#include "playtest/autoplay/Interruptions.h"
#include "playtest/autoplay/Watchdog.h"

namespace ovlet::autoplay {
namespace {

bool IsAllClearShown() { return inspect::IsShown("allClear_replayBtn"); }

}  // namespace

void Player::PlayToTheEnd() {
  // With the last stage cleared, the box may still be on its way, so it gets ten seconds before
  // the run is refused.
  if (StageHelper::IsStageClear(StageConfig::StageCount()) && !hand_.WaitFor(10, IsAllClearShown))
    throw std::runtime_error("expected a stage to clear, found the last one cleared already");

  for (Watchdog watchdog; !IsAllClearShown(); watchdog.Check()) {
    const double before = Time::Now();
    if (!DismissWindow(hand_) && !FollowLesson(hand_)) PlayerOfThisScreen().Move();
    // Time passes even when there was nothing to do, or the watchdog would never wake.
    if (Time::Now() == before) hand_.Wait(0.1);
  }
}

ScreenPlayer& Player::PlayerOfThisScreen() const {
  // A scene that none of the players claims throws at once, instead of idling until the watchdog
  // wakes.
  const auto player = std::ranges::find(screens_, std::string_view(Screens::LoadedName()), &ScreenPlayer::Scene);
  if (player == screens_.end()) throw std::runtime_error("nobody knows how to play " + Screens::LoadedName());
  return **player;
}

}  // namespace ovlet::autoplay
