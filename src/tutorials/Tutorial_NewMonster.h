#pragma once

#include "tutorials/Lesson.h"

namespace ovlet {

/// The second monster: leads the player from its egg into the collection, where `Tutorial_Feed` takes over.
class Tutorial_NewMonster : public Lesson {
 public:
  static inline Ref<Tutorial_NewMonster> Instance;

  Ref<Object> touchBarrier;

  Tutorial_NewMonster() : Lesson("NEW_MON", "new_mon_tutorial_completed") {}

  bool TutorialCompleted() const { return IsCompleted(); }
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
  void Finish() override;
};

}  // namespace ovlet
