#pragma once

#include "data/Monster.h"
#include "tutorials/Lesson.h"
#include "uikit/pvFlyToast.h"

namespace ovlet {

/// The first monster fed to the top level: the doctor gives an evolution fruit, and the player uses it.
class Tutorial_EvoMon : public Lesson {
 public:
  static inline Ref<Tutorial_EvoMon> Instance;

  Ref<Object> touchBarrier;
  Ref<pvFlyToast> evoFlyToast;

  Tutorial_EvoMon() : Lesson("MON_EVO", "evo_tutorial_completed") {}

  bool IsTutorialCompleted() const { return IsCompleted(); }
  bool CanPlay() const { return !IsTutorialCompleted(); }
  /// For the monster in view.
  void Play();
  const MonsterPtr& CurrMon() const;

 protected:
  void OnCreate() override;

 private:
  Object& Barrier() const override { return *touchBarrier; }

  void Step1();
  void Step2();
  void Step3();
  void Step4();
  void Step5();
  void Step6(pvButton&);
  void Step7(pvButton&);
  void Finish() override;

  pvButton& FocusEvoButton();
  void LoseFocusEvoButton() { LoseFocus(); }
  pvButton& FocusEvoDialogYesButton();
  void LoseFocusEvoDialogYesButton() { LoseFocus(); }
};

}  // namespace ovlet
