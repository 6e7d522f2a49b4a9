#pragma once

#include "uikit/pvFlyToast.h"
#include "tutorials/Lesson.h"

namespace ovlet {

/// The first monster fed to the top level: the doctor gives an evolution fruit, and the player uses it.
class Tutorial_EvoMon : public Lesson {
 public:
  static inline Ref<Tutorial_EvoMon> Instance;

  Ref<pvFlyToast> evoFlyToast;

  Tutorial_EvoMon() : Lesson("MON_EVO", "evo_tutorial_completed") {}

  bool CanPlay() const { return !IsTutorialCompleted(); }
  /// For the monster in view.
  void Play();

 protected:
  void OnCreate() override;

 private:
  void Step1();
  void Step2();
  void Step3();
  void Step4();
  void Step5();
  void Step6();
  void Finish() override;
};

}  // namespace ovlet
