#pragma once

#include "hub/collection/MonsterScene.h"
#include "uikit/pvAnimMovePoolManager.h"

namespace ovlet {

/// Empties the stomach of the monster in view: by the device's clock, or at once with a potion. The time
/// that passed while it was out of view is caught up when it is next shown.
class DigestController : public Component {
 public:
  static constexpr int SECONDS_PER_MEAL = 120;

  static inline Ref<DigestController> Instance;

  Event<> OnUseDigestPotionComplete;
  Ref<TextMesh> digestTimerTxt;
  Ref<pvButton> digestBtn;
  Ref<TextMesh> digestCntTxt;
  Ref<pvAnimMovePoolManager> payAnimation;
  Ref<pvAnimMovePoolManager> digestAnimation;

  const MonsterPtr& CurrMon() const { return MonsterScene::Instance->CurrMon(); }
  bool digestTimerRunning() const { return timer_.IsRunning(); }

  void RefreshDigestButton();
  /// Does nothing while the timer runs already.
  void StartDigestTimer();
  void StopDigestTimer() { timer_.Stop(); }

 protected:
  void OnCreate() override { Instance = this; }
  void OnEnable() override { Listen(digestBtn->OnButtonClick, &DigestController::OnDigestClick); }

 private:
  void OnDigestClick();
  Routine NormalDigestProcess(MonsterPtr mon);
  Routine DigestTimer(MonsterPtr mon);

  Job timer_;
};

}  // namespace ovlet
