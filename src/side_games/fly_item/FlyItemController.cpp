/*
 * Runs the chain of flying items: wait, draw by weight, fly, then wait again. `Setup` must come
 * first, as it fixes the weights and the view's bounds that the flight is measured against. An
 * empty draw or an item that gets away asks for the next draw by itself. A catch stops the flight,
 * so the started activity has to ask instead, and `genInvokeReserved_` keeps several requests from
 * becoming several chains.
 */
#include "side_games/fly_item/FlyItemController.h"

#include "data/ItemHelper.h"
#include "data/RandomItemPicker.h"
#include "egg_screen/OvletScene.h"
#include "egg_screen/missiles/MissileController.h"
#include "side_games/fly_gift/FlyGiftController.h"
#include "side_games/gold_game/GoldGameController.h"
#include "uikit/CameraUtil.h"
#include "uikit/Pace.h"
#include "uikit/pvAudioPlayer.h"
#include "uikit/pvTransformHelper.h"
#include "uikit/pvWindowManager.h"

namespace ovlet {
namespace {

/// What belongs to each item that can fly.
struct Kind {
  FlyItemType type;
  const char* sprite;
  const char* touchSound;
  /// Makes it likelier, at the cost of the empty draw.
  ItemConf::rowIds doll;
};

constexpr std::array<Kind, 3> KINDS{{
    {FlyItemType::gift, "flying_item_gift", FlyItemController::GIFT_TOUCH_SOUND, ItemConf::ID_FlyingGift},
    {FlyItemType::missile, "flying_item_missile", FlyItemController::MISSILE_TOUCH_SOUND, ItemConf::ID_FlyingMissile},
    {FlyItemType::gold_game, "flying_item_gold_game", FlyItemController::GOLD_TOUCH_SOUND, ItemConf::ID_FlyGold},
}};

/// Null for `none`.
const Kind* KindOf(FlyItemType type) {
  const auto kind = std::ranges::find(KINDS, type, &Kind::type);
  return kind == KINDS.end() ? nullptr : &*kind;
}

// Relies on the rows of the table being in enum order.
FlyItem& RowOf(FlyItemTable& table, FlyItemType type) { return table.at(static_cast<std::size_t>(type)); }

bool IsUsedUpForThisEgg(FlyItemType type) {
  switch (type) {
    case FlyItemType::gold_game:
      return GoldGameController::Instance->play_count_() >= GoldGameController::MAX_PLAY_COUNT;
    case FlyItemType::gift:
      return FlyItemController::giftGenCount >= FlyItemController::MAX_GIFT_GEN_COUNT_PER_ONE_GAME;
    default: return false;
  }
}

}  // namespace

void FlyItemController::OnCreate() {
  Instance = this;
  fly_item_image_ = ItemObject().Get<Sprite>();
}

void FlyItemController::OnEnable() { Listen(fly_item_ui_item_->OnDown, &FlyItemController::On_FlyItemTouched); }

void FlyItemController::Setup() {
  Setup_ItemAppliedFlyItems();
  cam_bounds_ = CameraUtil::GetWorldBounds();
  // Needs the bounds from the line above, and leaves the item just beyond the right edge.
  StandBy_FlyItemUIItem();
  for (const Kind& kind : KINDS) pvAudioPlayer::instance().Load(kind.touchSound);
  touchEnabled_ = true;
}

void FlyItemController::Setup_ItemAppliedFlyItems() {
  // Starts from the plain table each time, so that a second `Setup` does not add the dolls' shifts
  // twice.
  itemAppliedFlyItems_ = FlyItemConfig::items_;
  for (const Kind& kind : KINDS) {
    const float shift = ItemHelper::EquippedAbility(kind.doll);
    RowOf(itemAppliedFlyItems_, kind.type).chance_ += shift;
    // What an item gains the empty draw loses, so the sum stays 100: a shift of 10 for the gift
    // makes it 10 instead of 0, and `none` 10 instead of 20.
    RowOf(itemAppliedFlyItems_, FlyItemType::none).chance_ -= shift;
  }
}

void FlyItemController::Wait_And_GenerateFlyItem() {
  if (std::exchange(genInvokeReserved_, true)) return;
  Invoke(FLY_ITEM_GEN_INTERVAL_SEC, [this] { Generate_FlyItem(); });
}

void FlyItemController::Generate_FlyItem() {
  // Cleared before the draw, because an empty draw asks for the next one at once and would be
  // turned away if the flag were still set.
  genInvokeReserved_ = false;
  if (OvletScene::Instance->GameState != OvletScene::GameStates::OvletGame) return;
  const FlyItemType type = Pick_RandomFlyItem().fly_item_type_;
  type == FlyItemType::none ? Wait_And_GenerateFlyItem() : Gen(type);
}

// Rows that are used up are drawn again, which leaves the weights of the others in proportion. The
// missile is never used up, so the loop has a row to end on.
const FlyItem& FlyItemController::Pick_RandomFlyItem() const {
  while (true) {
    const FlyItem& row = GetRandomFlyItem();
    if (!IsUsedUpForThisEgg(row.fly_item_type_)) return row;
  }
}

const FlyItem& FlyItemController::GetRandomFlyItem() const { return RandomItemPicker::Pick(itemAppliedFlyItems_); }

void FlyItemController::Gen(FlyItemType type) {
  // The old flight must end first, or two routines would move the same object.
  Stop_MoveFlyItem();
  curr_fly_item_ = RowOf(itemAppliedFlyItems_, type);
  Refresh_FlyItemImage();
  if (type == FlyItemType::none) return;
  StandBy_FlyItemUIItem();
  Start(Move_FlyItem(), flight_);
}

void FlyItemController::Refresh_FlyItemImage() {
  const Kind* kind = KindOf(curr_fly_item_.fly_item_type_);
  if (!kind) return Hide_FlyItemUIItem();
  ItemObject().Show();
  fly_item_image_->SetSprite(kind->sprite);
}

void FlyItemController::StandBy_FlyItemUIItem() {
  pvTransformHelper::SetX(ItemObject(), cam_bounds_.max.x + HalfWidth());
}

// Moves the item by `FLY_SPEED` a tick until it is wholly past the left edge. In a view from -5 to
// 5 with an item 2 wide it goes from 6 to -6, about 60 ticks. An open window holds it in place,
// and it flies on from there afterwards.
Routine FlyItemController::Move_FlyItem() {
  ItemObject().Show();
  fly_item_ui_item_collider->enabled = true;
  const float endX = cam_bounds_.min.x - HalfWidth();
  while (ItemObject().Position().x > endX) {
    if (pvWindowManager::GetWindowCount() > 0) {
      co_await NextStep();
    } else {
      ItemObject().Translate({-FLY_SPEED, 0});
      co_await ANIMATION_TICK;
    }
  }
  Wait_And_GenerateFlyItem();
  fly_item_ui_item_collider->enabled = false;
}

void FlyItemController::Hide_FlyItemUIItem() {
  Stop_MoveFlyItem();
  ItemObject().Hide();
}

void FlyItemController::On_FlyItemTouched() {
  if (!touchEnabled_ || pvWindowManager::GetWindowCount() > 0) return;
  // This also stops the flight, so the routine never reaches its own request for the next item.
  Hide_FlyItemUIItem();
  Play_TouchEffect();
  // Copied, so the event below reports the caught item even if the activity has changed the
  // current one.
  const FlyItemType type = curr_fly_item_.fly_item_type_;
  if (const Kind* kind = KindOf(type)) pvAudioPlayer::instance().Play(kind->touchSound);
  StartActivity(type);
  OnFlyItemTouched(type);
}

void FlyItemController::Play_TouchEffect() {
  pvTransformHelper::SetXY(touch_effect_->Owner(), ItemObject().Position());
  touch_effect_->Play();
}

void FlyItemController::StartActivity(FlyItemType type) {
  // Handed to the missile run and the gold game to call when they are done. The gift gets none, as
  // `FlyGiftController` asks for the next flight itself.
  const Callback nextFlight = [this] { Wait_And_GenerateFlyItem(); };
  switch (type) {
    case FlyItemType::missile: MissileController::instance->OnFlyingMissileTouched(nextFlight); break;
    case FlyItemType::gold_game: GoldGameController::Instance->PlayGame(nextFlight); break;
    case FlyItemType::gift: FlyGiftController::Instance->On_FlyGiftClick(ItemObject().Position()); break;
    case FlyItemType::none: break;
  }
}

}  // namespace ovlet
