#pragma once

#include "data/Monster.h"
#include "tutorials/Lesson.h"
#include "uikit/pvFlyToast.h"

namespace ovlet {

class MonSlot;

/// Follows `Tutorial_NewMonster`: the new monster is fed until it is full, and then given a digest potion.
class Tutorial_Feed : public Lesson {
 public:
  static inline Ref<Tutorial_Feed> Instance;

  Ref<Object> touchBarrier;
  Ref<pvFlyToast> goldFlyToast;
  Ref<pvFlyToast> digestFlyToast;

  Tutorial_Feed() : Lesson("FEED", "feed_tutorial_completed") {}

  bool IsTutorialCompleted() const { return IsCompleted(); }
  bool CanPlay() const;
  void Play(MonsterPtr targetMonster);
  const MonsterPtr& CurrMon() const { return currMon_; }

 protected:
  void OnCreate() override;

 private:
  Object& Barrier() const override { return *touchBarrier; }

  void Step1();
  void Step2(const MonsterPtr&);
  void Step4(pvButton&);
  void Step5();
  void Step7(pvButton&);
  void Step8();
  void Step10(pvButton&);
  void Step11();
  void Step12();
  void Step13();
  void Step14();
  void Step16(pvButton&);
  void Step17();
  void Step18();
  void Step19();
  void Finish() override;

  /// Absent when no tile of the page leads to the monster.
  Ref<MonSlot> FocusTargetMonSlot();
  Ref<MonSlot> LoseFocusTargetMonSlot();
  pvButton& FocusFoodButton();
  pvButton& LoseFocusFoodButton();
  pvButton& FocusDigestButton();
  pvButton& LoseFocusDigestButton();

  /// Says the step's line and goes on when the food button is clicked.
  void AskToFeed(void (Tutorial_Feed::*next)(pvButton&), const auto&... lineArgs);
  /// Goes on when the meal or the potion that was just asked for is over, or at once if the view has refused it.
  void OnceServed(Event<>& served, void (Tutorial_Feed::*next)());

  MonsterPtr currMon_;
};

}  // namespace ovlet
