#pragma once

#include "tutorials/Lesson.h"

namespace ovlet {

enum class FlyItemType;

/// The second egg: a flying item stops in mid-air for the player to catch.
class Tutorial_FlyItem : public Lesson {
 public:
  static inline Ref<Tutorial_FlyItem> Instance;

  Ref<Object> touchBarrier;

  Tutorial_FlyItem() : Lesson("FLY_ITEM", "fly_item_tutorial_completed") {}

  bool TutorialCompleted() const { return IsCompleted(); }
  bool CanPlay() const;
  void Play();

 protected:
  void OnCreate() override;

 private:
  Object& Barrier() const override { return *touchBarrier; }

  void Step1();
  void Step2();
  void Step3() { Start(Step3Routine()); }
  Routine Step3Routine();
  void Finish() override;

  void OnFlyItemTouched(FlyItemType) { Finish(); }
};

}  // namespace ovlet
