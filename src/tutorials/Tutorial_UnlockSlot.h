#pragma once

#include "tutorials/Lesson.h"
#include "uikit/pvFlyToast.h"

namespace ovlet {

/// The first visit to the item box: the first equip slot is paid for, and the player unlocks it.
class Tutorial_UnlockSlot : public Lesson {
 public:
  static inline Ref<Tutorial_UnlockSlot> Instance;

  Ref<Object> touchBarrior;
  Ref<pvFlyToast> gemFlyToast;
  /// Of the first equip slot.
  Ref<pvButton> itemSlotBtn;

  Tutorial_UnlockSlot() : Lesson("UNLOCK_SLOT", "unlock_slot_tutorial_completed") {}

  bool IsTutorialCompleted() const { return IsCompleted(); }
  bool CanPlay() const;
  void Play();

 protected:
  void OnCreate() override;

 private:
  Object& Barrier() const override { return *touchBarrior; }

  void Step3();
  void Step4();
  void Step5();
  void OnUnlockBtnClick();
  void Finish() override;
};

}  // namespace ovlet
