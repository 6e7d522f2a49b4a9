/*
 * Declares a six-step lesson that is driven both by the player's reading and by changes of the
 * egg's HP.
 */
#pragma once

#include "tutorials/Lesson.h"

namespace ovlet {

/// The very first egg: the player taps it, then rubs it.
class Tutorial_HowToBreakEgg : public Lesson {
 public:
  static inline Ref<Tutorial_HowToBreakEgg> instance;

  Ref<Object> touchBarrier;

  Tutorial_HowToBreakEgg() : Lesson("BREAK_EGG", "egg_touch_tutorial_completed") {}

  bool IsTutorialCompleted() const { return IsCompleted(); }
  bool CanPlay() const;
  void Play();

 protected:
  void OnCreate() override;

 private:
  Object& Barrier() const override { return *touchBarrier; }

  void Step1();
  void Step2();
  void Step3();
  void Step4();
  void Step5();
  void Step6();
  void Finish() override;

  void OnEggHPChanged();

  // Connected in Play and cut in Finish, so OnEggHPChanged hears the egg just while the lesson
  // runs.
  Connection watchingEgg_;
};

}  // namespace ovlet
