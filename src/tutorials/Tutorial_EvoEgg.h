#pragma once

#include "data/Monster.h"
#include "tutorials/Lesson.h"

namespace ovlet {

/// The first stage cleared: the doctor watches its egg evolve, and the stage-clear dialog follows.
class Tutorial_EvoEgg : public Lesson {
 public:
  static inline Ref<Tutorial_EvoEgg> Instance;

  Tutorial_EvoEgg() : Lesson("EVO_EGG", "evo_egg_tutorial_completed") {}

  bool CanPlay() const { return !IsTutorialCompleted(); }
  /// `rewardMon` is the monster that cleared the stage.
  void Play(const Monster& rewardMon);

 protected:
  void OnCreate() override;

 private:
  void Step1(const Monster& rewardMon);
  void Step2();
  void Step3();
  void ShowEvoAnim();
  void Step4();
  void Step5();
  void Step6();
  void Step7();
  void Step8();
  void Step9();
  void Finish() override;
};

}  // namespace ovlet
