#pragma once

#include "data/Monster.h"
#include "uikit/pvFlyToast.h"
#include "tutorials/Lesson.h"

namespace ovlet {

/// Follows `Tutorial_NewMonster`: the new monster is fed until it is full, and then given a digest potion.
class Tutorial_Feed : public Lesson {
 public:
  static inline Ref<Tutorial_Feed> Instance;

  Ref<pvFlyToast> goldFlyToast;
  Ref<pvFlyToast> digestFlyToast;

  Tutorial_Feed() : Lesson("FEED", "feed_tutorial_completed") {}

  bool CanPlay() const;
  void Play(MonsterPtr targetMonster);
  const MonsterPtr& CurrMon() const { return currMon_; }

 protected:
  void OnCreate() override;

 private:
  void Step1();
  void Step2();
  void Step4();
  void Step5();
  void Step7();
  void Step8();
  void Step10();
  void Step11();
  void Step12();
  void Step13();
  void Step14();
  void Step16();
  void Step17();
  void Step18();
  void Step19();
  void Finish() override;

  void FocusFoodButton(Next next);
  /// Goes on when the meal or the potion that was just asked for is over, or at once if the view has refused it.
  void OnceServed(Event<>& served, Next next);

  MonsterPtr currMon_;
};

}  // namespace ovlet
