#pragma once

#include "tutorials/Lesson.h"

namespace ovlet {

/// The welcome on the map, which ends on the daily gift.
class Tutorial_Intro : public Lesson {
 public:
  static inline Ref<Tutorial_Intro> Instance;

  Ref<Object> touchBarrior;
  /// Darkens the map while the doctor introduces it.
  Ref<Object> blackScreen;

  Tutorial_Intro() : Lesson("INTRO", "intro_tutorial_completed") {}

  bool IsTutorialCompleted() const { return IsCompleted(); }
  bool CanPlay() const { return !IsTutorialCompleted(); }
  void Play();

 protected:
  void OnCreate() override;

 private:
  Object& Barrier() const override { return *touchBarrior; }

  void Step1();
  void Step2();
  void Step3();
  void Step4();
  void Finish() override;
};

}  // namespace ovlet
