#pragma once

#include "data/Monster.h"
#include "egg_screen/FanfareDialog.h"
#include "engine/Sprite.h"
#include "engine/TextMesh.h"
#include "uikit/pvButton.h"

namespace ovlet {

/// Greets a monster caught for the first time, and shows the touch power it adds. It is no counted window.
class NewMonsterDialog : public FanfareDialog {
 public:
  static inline Ref<NewMonsterDialog> instance;

  Ref<Object> root;
  Ref<Object> box;
  Ref<Sprite> monImg;
  Ref<TextMesh> message;
  Ref<TextMesh> powerTitle;
  Ref<TextMesh> prevPower;
  Ref<TextMesh> currPower;
  Ref<pvButton> okBtn;
  Ref<pvButton> blackScreen;

  /// The monster must be in the collection already.
  void Show(const MonsterPtr& mon);
  void Hide() { root->Hide(); }

 protected:
  void OnCreate() override;
  void OnEnable() override;
};

}  // namespace ovlet
