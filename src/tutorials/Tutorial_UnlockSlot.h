#pragma once

#include "uikit/pvFlyToast.h"
#include "tutorials/Lesson.h"

namespace ovlet {

/// The first visit to the item box: the first equip slot is paid for, and the player unlocks it.
class Tutorial_UnlockSlot : public Lesson {
 public:
  static inline Ref<Tutorial_UnlockSlot> Instance;

  Ref<pvFlyToast> gemFlyToast;
  /// Of the first equip slot.
  Ref<pvButton> itemSlotBtn;

  Tutorial_UnlockSlot() : Lesson("UNLOCK_SLOT", "unlock_slot_tutorial_completed") {}

  bool CanPlay() const;
  void Play();

 protected:
  void OnCreate() override;

 private:
  void Step3();
  void Step4();
  void Step5();
  void Finish() override;
};

}  // namespace ovlet
