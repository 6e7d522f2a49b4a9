#pragma once

#include "engine/Controls.h"
#include "uikit/pvButton.h"

namespace ovlet {

/// One stage on the map: locked, or open with its collection's progress. A tap enters it; a press that
/// drags the map does not.
class MapStageButton : public Component {
 public:
  /// A button that the map has carried this far since the press was dragged, not tapped.
  static constexpr float PositionChangeTolerance = 0.75f;

  int stageId = 1;
  Ref<pvButton> stageBtn;
  Ref<Sprite> stageImg;

  Ref<Object> infoRoot;
  Ref<TextMesh> stageNo;
  Ref<TextMesh> stageName;
  Ref<ProgressBar> progressBar;
  Ref<TextMesh> progressBarValue;

  Ref<Object> lockRoot;
  Ref<TextMesh> lockName;

  /// Shows the open or the locked look.
  void Refresh();
  /// Shows neither.
  void HideUI();

 protected:
  void OnEnable() override;

 private:
  void RefreshInfo();
  void EnterUnlessDragged();

  Vec3 positionOnBtnDown_;
};

}  // namespace ovlet
