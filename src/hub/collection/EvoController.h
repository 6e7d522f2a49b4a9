#pragma once

#include "hub/collection/MonsterScene.h"

namespace ovlet {

/// The monster view's evolve button: one fruit gives a fully grown monster its evolved form, once. The normal
/// form stays as it is.
class EvoController : public Component {
 public:
  static inline Ref<EvoController> Instance;

  Ref<pvButton> evoBtn;
  Ref<TextMesh> evoCntTxt;

  const MonsterPtr& CurrMon() const { return MonsterScene::Instance->CurrMon(); }

  void RefreshEvoButton();

 protected:
  void OnCreate() override { Instance = this; }
  void OnEnable() override { Listen(evoBtn->OnButtonClick, &EvoController::OnEvoClick); }

 private:
  void OnEvoClick();
  void OnEvoDialogResultOk();
  void OnEvoAnimComplete();

  Callback deliverEvolvedForm_;
};

}  // namespace ovlet
