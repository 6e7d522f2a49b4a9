/*
 * Plays the egg scene in short moves: a side game goes first, then a flying item, then a missile,
 * and otherwise the egg is rubbed. Once the replay button is up instead of the egg, it chooses
 * between the next stage, another egg and the map.
 */
#include "playtest/autoplay/EggPlayer.h"

#include "data/OvletDB.h"
#include "data/StageHelper.h"
#include "headless/Inspector.h"
#include "text/Format.h"

namespace ovlet::autoplay {
namespace {

constexpr int EGGS_BETWEEN_ERRANDS = 15;
/// Short enough for no flying item to cross unseen.
constexpr double BETWEEN_LOOKS = 0.6;

}  // namespace

void EggPlayer::Move() {
  if (sideGames_.Move()) return;
  if (const auto egg = inspect::ReachablePoint("touch_zone_"); egg && inspect::IsShown("itemBoxBtn")) {
    if (!CatchFlyingItem() && !gunner_.Fire()) hand_.Rub(*egg, BETWEEN_LOOKS);
  } else if (inspect::IsShown("replayBtn")) {
    GoOn();
  } else if (inspect::IsShown("musicSlider")) {
    hand_.Back();
  } else {
    hand_.Wait(BETWEEN_LOOKS);
  }
}

bool EggPlayer::CatchFlyingItem() {
  const auto item = inspect::ReachablePoint("fly_item_ui_item_");
  if (!item) return false;
  // The exchange stores the current egg count and yields the former one. With 7 eggs broken, the
  // first gold item finds -1 and is tapped; a second finds 7 and is left alone until another egg
  // breaks.
  if (inspect::ShowsPicture("flying_item_gold_game")) {
    // One such break from an egg is enough.
    if (std::exchange(eggOfLastGoldCatch_, OvletDB::EggBreakCount()) == OvletDB::EggBreakCount()) return false;
  }
  hand_.Tap(*item);
  if (!inspect::IsShown("fly_item_ui_item_")) diary_.Note(Deed::FlyingItem);
  return true;
}

// Replays up to 15 eggs between visits to the map, but leaves sooner when the background is not
// that of the highest open stage, because the map is where that stage is entered.
void EggPlayer::GoOn() {
  if (inspect::IsShown("nextStageBtn")) {
    hand_.TapSoon("nextStageBtn");
  } else if (eggsSinceMap_ >= EGGS_BETWEEN_ERRANDS ||
             !inspect::ShowsPicture(Format("bg_stage{0}", StageHelper::HighestOpenStage()))) {
    LeaveForMap();
  } else if (hand_.TapSoon("replayBtn")) {
    ++eggsSinceMap_;
  }
}

void EggPlayer::LeaveForMap() {
  hand_.Back();
  // If the question does not come up in time, the counter keeps its value and a later move tries
  // again.
  if (hand_.TapSoon("yesBtn")) eggsSinceMap_ = 0;
}

}  // namespace ovlet::autoplay
