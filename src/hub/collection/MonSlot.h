#pragma once

#include <vector>

#include "data/Monster.h"
#include "engine/Sprite.h"
#include "uikit/pvButton.h"

namespace ovlet {

/// One monster's tile, on the stage page and in the monster view: a silhouette until it has been caught.
class MonSlot : public Component {
 public:
  Event<MonsterPtr> OnClick;
  Ref<Sprite> slotImg;
  Ref<Sprite> monImg;
  Ref<Sprite> questionImg;
  /// The monster's power.
  Ref<TextMesh> monType;
  Ref<Sprite> monCntLabelContainer;
  Ref<TextMesh> monCntLabel;
  /// Optional.
  Ref<TextMesh> level;
  std::vector<Ref<Sprite>> stars;
  /// Optional. It must not change colours, or a press would light up the silhouette.
  Ref<pvButton> button;
  bool floatOnAwake = true;

  const MonsterPtr& CurrMon() const { return currMon_; }

  void Show(MonsterPtr mon);
  void Hide() { Owner().Hide(); }
  /// Redraws the tile from the save.
  void Refresh();

  void PlayFloatMonster();
  void StopFloatMonster();

 protected:
  void OnEnable() override;

 private:
  MonsterPtr currMon_;
  Job floating_;
};

}  // namespace ovlet
