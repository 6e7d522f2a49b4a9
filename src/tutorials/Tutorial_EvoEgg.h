#pragma once

#include "data/Monster.h"
#include "tutorials/Lesson.h"

namespace ovlet {

/// The first stage cleared: the doctor watches its egg evolve, and the stage-clear dialog follows.
class Tutorial_EvoEgg : public Lesson {
 public:
  static inline Ref<Tutorial_EvoEgg> Instance;

  Ref<Object> touchBarrier;

  Tutorial_EvoEgg() : Lesson("EVO_EGG", "evo_egg_tutorial_completed") {}

  bool TutorialCompleted() const { return IsCompleted(); }
  bool CanPlay() const { return !TutorialCompleted(); }
  /// `rewardMon` is the monster that cleared the stage; without one, the first line goes unfilled.
  void Play(const MonsterPtr& rewardMon);

 protected:
  void OnCreate() override;

 private:
  Object& Barrier() const override { return *touchBarrier; }

  void Step1(const MonsterPtr& rewardMon);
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
