#pragma once

#include "tutorials/Lesson.h"

namespace ovlet {

/// The second egg: a flying item stops in mid-air for the player to catch.
class Tutorial_FlyItem : public Lesson {
 public:
  static inline Ref<Tutorial_FlyItem> Instance;

  Tutorial_FlyItem() : Lesson("FLY_ITEM", "fly_item_tutorial_completed") {}

  bool CanPlay() const;
  void Play();

 protected:
  void OnCreate() override;

 private:
  void Step1();
  void Step2();
  void Step3() { Start(Step3Routine()); }
  Routine Step3Routine();
  void Finish() override;
};

}  // namespace ovlet
