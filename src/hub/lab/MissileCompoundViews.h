#pragma once

#include "uikit/pvButton.h"

namespace ovlet {

/// Base of the lab's panel and its question, which both list what a compound costs.
class CompoundCostView : public Component {
 public:
  Ref<TextMesh> missileCostLabel;
  Ref<TextMesh> gemCostLabel;
  Ref<TextMesh> enchantStoneCostLabel;
  Ref<TextMesh> goldCostLabel;

 protected:
  void RefreshCosts();
};

/// The lab's panel: the recipe, and the missiles that the player has.
class MissileCompoundTabView : public CompoundCostView {
 public:
  static inline Ref<MissileCompoundTabView> INSTANCE;

  Ref<TextMesh> myMissileCountLabel;
  Ref<TextMesh> myNucleusCountLabel;
  Ref<TextMesh> missileInfoLabel;
  Ref<TextMesh> nucleusInfoLabel;
  Ref<TextMesh> missileInfoCountLabel;

  void Refresh();
  void RefreshMyMissileCount();

 protected:
  void OnCreate() override { INSTANCE = this; }
};

/// Asks before a compound. It is not in the window list, so Back leaves the lab instead of closing it.
class MissileCompoundDialog : public CompoundCostView {
 public:
  static inline Ref<MissileCompoundDialog> INSTANCE;

  /// True for yes.
  Action<bool> onResult;
  Ref<Object> visibleRoot;
  Ref<TextMesh> messageLabel;
  Ref<pvButton> noButton;
  Ref<pvButton> yesButton;

  void Show(Action<bool> callback);
  void Hide() { visibleRoot->Hide(); }

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void OnButtonClick(pvButton& button);
};

}  // namespace ovlet
