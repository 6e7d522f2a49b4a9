#pragma once

#include <vector>

#include "egg_screen/FanfareDialog.h"
#include "engine/Sprite.h"
#include "engine/TextMesh.h"
#include "uikit/pvButton.h"

namespace ovlet {

/// Follows the capture that clears a stage: the card of the stage that has opened, or after the last stage
/// the all-clear box. It is no counted window.
class StageClearDialog : public FanfareDialog {
 public:
  static inline Ref<StageClearDialog> instance;

  Ref<Object> defaultRoot;
  Ref<Object> defaultBox;
  Ref<pvButton> defaultBox_CloseBtn;
  /// The first is that of stage 1.
  std::vector<Ref<Object>> stageImgs;
  Ref<TextMesh> stageNo;
  Ref<TextMesh> stageName;
  Ref<pvButton> nextStageBtn;
  Ref<Sprite> nextStageBtnIcon;
  Ref<pvButton> replayBtn;
  Ref<pvButton> blackScreen;

  Ref<Object> allClearRoot;
  Ref<Object> allClearBox;
  Ref<pvButton> allClear_replayBtn;
  Ref<pvButton> allClear_blackScreen;
  Ref<pvButton> allClear_CloseBtn;

  /// With the stage just cleared.
  void Show(int stageId);
  /// With the stage that has opened.
  void ShowDefaultDialog(int stageId);
  void ShowAllClearDialog();
  void Hide();

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void OnNextStageBtnClick();
  void OnReplayBtnClick();
};

}  // namespace ovlet
