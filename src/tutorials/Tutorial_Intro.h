#pragma once

#include "tutorials/Lesson.h"

namespace ovlet {

/// The welcome on the map, which ends on the daily gift.
class Tutorial_Intro : public Lesson {
 public:
  static inline Ref<Tutorial_Intro> Instance;

  /// Darkens the map while the doctor introduces it.
  Ref<Object> blackScreen;

  Tutorial_Intro() : Lesson("INTRO", "intro_tutorial_completed") {}

  bool CanPlay() const { return !IsTutorialCompleted(); }
  void Play();

 protected:
  void OnCreate() override;

 private:
  void Step1();
  void Step2();
  void Step3();
  void Step4();
  void Finish() override;
};

}  // namespace ovlet
