#pragma once

#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/Touchable.h"
#include "side_games/fly_item/FlyItem.h"

namespace ovlet {

/// The bonus that crosses the egg screen from right to left, and starts a missile run, a gold catch or a gift
/// offer when it is caught. The flights form a chain: one that gets away asks for the next, and so must
/// whatever a caught one started.
class FlyItemController : public Component {
 public:
  static constexpr int MAX_GIFT_GEN_COUNT_PER_ONE_GAME = 1;
  static constexpr float FLY_ITEM_GEN_INTERVAL_SEC = 2;
  /// World units a tick.
  static constexpr float FLY_SPEED = 0.2f;
  static constexpr const char* MISSILE_TOUCH_SOUND = "missile";
  static constexpr const char* GOLD_TOUCH_SOUND = "bonus_hit";
  static constexpr const char* GIFT_TOUCH_SOUND = "item";

  static inline Ref<FlyItemController> Instance;
  /// The gifts paid since the last egg broke.
  static inline int giftGenCount = 0;

  /// After a caught item has started its activity.
  Event<FlyItemType> OnFlyItemTouched;

  /// Its object carries the picture too.
  Ref<UIItem> fly_item_ui_item_;
  Ref<BoxCollider> fly_item_ui_item_collider;
  Ref<ParticleSystem> touch_effect_;

  /// Fixes the weights for this visit, with the doll that is equipped now.
  void Setup();
  const FlyItemTable& itemAppliedFlyItems() const { return itemAppliedFlyItems_; }

  /// Draws at once. Unless an egg is in play, the chain ends here.
  void Generate_FlyItem();
  /// Draws after a pause. Asking again meanwhile changes nothing.
  void Wait_And_GenerateFlyItem();
  /// Launches that item, in place of one that is in the air.
  void Gen(FlyItemType type);

  /// Neither asks for the next flight. A stopped item can still be caught.
  void Stop_MoveFlyItem() { flight_.Stop(); }
  void Hide_FlyItemUIItem();

  bool TouchEnabled() const { return touchEnabled_; }
  void SetTouchEnabled(bool enabled) { touchEnabled_ = enabled; }

  static void Increase_GiftGenCount() { ++giftGenCount; }

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void Setup_ItemAppliedFlyItems();
  /// Draws until the item is one that this egg may still have.
  const FlyItem& Pick_RandomFlyItem() const;
  const FlyItem& GetRandomFlyItem() const;
  void Refresh_FlyItemImage();

  Object& ItemObject() const { return fly_item_ui_item_->Owner(); }
  /// How far past an edge of the view the item's middle is when it is just out of sight.
  float HalfWidth() const { return fly_item_image_->LocalBounds().Size().x / 2; }
  void StandBy_FlyItemUIItem();
  Routine Move_FlyItem();

  void On_FlyItemTouched();
  void Play_TouchEffect();
  void StartActivity(FlyItemType type);

  FlyItemTable itemAppliedFlyItems_ = FlyItemConfig::items_;
  /// What flies now, or flew last.
  FlyItem curr_fly_item_ = FlyItemConfig::items_.front();
  Ref<Sprite> fly_item_image_;
  Bounds cam_bounds_;
  Job flight_;
  bool genInvokeReserved_ = false;
  bool touchEnabled_ = false;
};

}  // namespace ovlet
