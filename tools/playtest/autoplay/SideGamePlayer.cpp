/*
 * Recognises a side game by the name of an object on show and makes one short move in it, so that
 * windows and lessons can be looked for in between. A false result hands the move back to the egg
 * player.
 */
#include "playtest/autoplay/SideGamePlayer.h"

#include <algorithm>

#include "engine/Resources.h"
#include "headless/Inspector.h"

namespace ovlet::autoplay {
namespace {

constexpr double BETWEEN_LOOKS = 0.5;
constexpr std::array GIFTS{"gifts[0]", "gifts[1]", "gifts[2]", "gifts[3]", "gifts[4]"};

}  // namespace

bool SideGamePlayer::Move() {
  std::string sign;
  CurrentWorld().ForEachShown([&](Object& object) {
    if (object.name == "gold_game_ui_root_" || object.name == "gameBackground" || object.name == "giftBox")
      sign = object.name;
  });
  // Gifts are tried only while itemBoxBtn is hidden; when none can be tapped, the egg player goes
  // on.
  if (sign.empty()) return !inspect::IsShown("itemBoxBtn") && PickUpGift();

  if (sign == "giftBox") {
    OpenBox(sign);
  } else if (sign == "gameBackground") {
    Catch(Deed::BombGame, "okButton");
  } else {
    Catch(Deed::GoldCatch, "resultBoxRoot");
  }
  return true;
}

void SideGamePlayer::Catch(Deed game, std::string_view endsWith) {
  // Looking both before and after the chase notes the game in the one move during which its
  // closing sign appears, and not again while that stays up.
  if (inspect::IsShown(endsWith)) return hand_.Wait(BETWEEN_LOOKS);
  hand_.Chase("drop", BETWEEN_LOOKS);
  if (inspect::IsShown(endsWith)) diary_.Note(game);
}

void SideGamePlayer::OpenBox(const std::string& name) {
  const auto box = inspect::ReachablePoint(name);
  // The box can be shown and still be out of reach, so this waits and leaves the next try to a
  // later move.
  if (!box) return hand_.Wait(BETWEEN_LOOKS);
  hand_.Rub(*box, BETWEEN_LOOKS);
  if (!inspect::IsShown(name)) diary_.Note(Deed::GiftBox);
}

bool SideGamePlayer::PickUpGift() {
  // Stops at the first gift that takes the tap, so one move picks up one at most.
  return std::ranges::any_of(GIFTS, [&](const char* gift) { return hand_.Tap(gift); });
}

}  // namespace ovlet::autoplay
