#pragma once

#include "data/Monster.h"
#include "uikit/pvButton.h"

namespace ovlet {

/// The monster view's arrows. They step through the caught monsters of one stage and form, and never wrap.
class MonsterNavigation : public Component {
 public:
  static inline Ref<MonsterNavigation> instance;

  /// Null when there is none.
  static MonsterPtr GetPreviousMonster(const MonsterPtr& mon);
  static MonsterPtr GetNextMonster(const MonsterPtr& mon);

  Ref<pvButton> nextButton;
  Ref<pvButton> prevButton;

  void RefreshNavigationButtons(const MonsterPtr& mon);

 protected:
  void OnCreate() override { instance = this; }
  void OnEnable() override;

 private:
  MonsterPtr currentMonster_;
  MonsterPtr previousMonster_;
  MonsterPtr nextMonster_;
};

}  // namespace ovlet
