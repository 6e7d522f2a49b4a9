#pragma once

#include <string>
#include <vector>

#include "engine/TrailRenderer.h"
#include "side_games/gift_box/GiftOvletBox.h"
#include "side_games/gift_box/GiftOvletGift.h"
#include "side_games/gift_box/ResultWindow.h"
#include "uikit/pvBoxColliderRubManager.h"
#include "uikit/pvBoxColliderTouchManager.h"
#include "uikit/pvFlyingToastQueue.h"
#include "uikit/pvParticleSystemQueue.h"

namespace ovlet {

/// The game that opens a new stage: the player wears a box down, then taps the gifts that come out of it.
/// The egg screen decides when it is due. Its object needs the two touch relays and the five queues below.
class GiftOvletManager : public Component {
 public:
  static inline Ref<GiftOvletManager> instance;

  /// The share of the touch power that a hit on a gold box pays.
  static constexpr int GOLD_POWER_PERCENTAGE = 10;

  static constexpr const char* GIFT_OVLET_HOWTO_WINDOW_RES_PATH = "GiftOvlet/HowTo/GiftOvletHowToWindow";
  static constexpr const char* GOLD_BOX_OVLET_HOWTO_WINDOW_RES_PATH = "GiftOvlet/HowTo/GoldBoxOvletHowToWindow";
  static constexpr const char* RESULT_WINDOW_RES_PATH = "GiftOvlet/ResultWindow/ResultWindow";

  // The ids of the queues.
  static constexpr const char* GIFT_TOAST = "GiftToast";
  static constexpr const char* TOUCH_POWER_TOAST = "TouchPowerToast";
  static constexpr const char* GOLD_TOUCH_TOAST = "GoldTouchToast";
  static constexpr const char* TOUCH_FX = "TouchFx";
  static constexpr const char* GIFT_GET_FX = "GiftGetFx";

  /// The box has opened; no gift is shown yet.
  Event<> OnGameFinished;
  /// The result window was confirmed.
  Event<> OnGiftReceiveFinished;

  bool startGameOnStart = false;
  std::string giftActivateSound;
  /// Seconds from one gift's appearance to the next.
  float giftActivateInterval = 0;
  /// Where gifts may appear: at least one place for each kind.
  std::vector<Ref<Object>> giftActivatePositionMarks;
  std::string touchSound;
  std::string goldBoxTouchSound;
  std::string giftBoxOpenSound;
  Template<TrailRenderer> fingerTrailPrefab;
  Template<ParticleSystem> giftOpenFxPrefab;
  Ref<Object> unknownHPIndicator;
  Ref<TextMesh> unknownHPIndicator_Text;

  int GetCurrentStageId() const;
  void StartGame();
  /// One silent, unpaid hit, such as a missile's. Does nothing unless a closed box is up.
  void ApplyDamageToGiftBox(int damage);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;

 private:
  bool IsBoxUp() const { return giftBox_ && giftBox_->currentHp() > 0; }
  bool IsGoldBox() const { return giftBox_->boxType == GiftOvletBox::BoxTypes::GoldBox; }

  void SetUpBox();
  void SetUpGifts();
  void SetUpEffects();
  void ShowHowToWindow() const;
  void SetInputEnabled(bool enabled);

  void OnGiftBoxTouched(Object& touchedObject, Vec2 touchedPoint);
  void OnGiftBoxHpFinished();
  Routine ActivateSelectedGifts();
  void OnGiftClick(GiftOvletGift& clickedGift);
  Routine WaitAndShowResultWindow();
  void OnResultWindowOkButtonClick();

  Ref<pvBoxColliderTouchManager> giftBoxTouchManager_;
  Ref<pvBoxColliderRubManager> giftBoxRubManager_;
  Ref<pvParticleSystemQueue> touchFxQueue_;
  Ref<pvParticleSystemQueue> giftGetFxQueue_;
  Ref<pvFlyingToastQueue> giftFlyingToastQueue_;
  Ref<pvFlyingToastQueue> touchPowerFlyingToastQueue_;
  Ref<pvFlyingToastQueue> goldTouchFlyingToastQueue_;
  Ref<GiftOvlet::ResultWindow::ResultWindow> resultWindow_;

  Ref<GiftOvletBox> giftBox_;
  Ref<pvFlyingToastQueue> currentTouchFlyingToastQueue_;
  std::string currentTouchSound_;
  Ref<Object> fingerTrailTransform_;
  Ref<ParticleSystem> giftOpenFx_;
  int touchPower_ = 0;
  int touchGoldPower_ = 0;
  int lastShakeDir_ = 1;

  /// One of each kind.
  std::vector<Ref<GiftOvletGift>> gifts_;
  std::vector<Ref<GiftOvletGift>> selectedGifts_;
  std::size_t giftGiveDoneCount_ = 0;
};

}  // namespace ovlet
