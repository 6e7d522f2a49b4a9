#pragma once

#include "engine/Object.h"
#include "side_games/fly_gift/FlyGiftConfig.h"

namespace ovlet {

/// What follows the catch of a flying gift: it is offered for a rewarded video, and paid once that has been
/// watched to the end. With no video ready the player is told so. Then the next item flies.
class FlyGiftController : public Component {
 public:
  static inline Ref<FlyGiftController> Instance;

  void Setup();
  /// The next catch offers this gift in place of a drawn one.
  void SetGiftManually(FlyGiftType type);

  void On_FlyGiftClick(Vec3 position);
  /// Opens the offer window for the gift that was caught last.
  void OfferGift();
  /// Pays that gift, once.
  void On_VidloAd_PlayDone();

 protected:
  void OnCreate() override { Instance = this; }

 private:
  void On_FlyGiftDialog_YesClick();
  void On_FlyGiftDialog_NoClick() { Call_NextFlyItemGenerate(); }
  void Check_Network();
  void On_Network_Fail();
  void Play_VidloAd();
  static void Call_NextFlyItemGenerate();

  const FlyGiftConfigData* curr_gift_ = nullptr;
  const FlyGiftConfigData* manual_curr_gift_ = nullptr;
};

}  // namespace ovlet
