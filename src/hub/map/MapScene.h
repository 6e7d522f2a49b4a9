#pragma once

#include <vector>

#include "engine/Input.h"
#include "hub/map/MapStageButton.h"
#include "uikit/pvDialog.h"
#include "uikit/pvProgressBar.h"
#include "uikit/pvTutorialFinger.h"

namespace ovlet {

/// The stage map: the hub between egg runs, and the only screen from which the game quits.
class MapScene : public Component {
 public:
  static constexpr const char* BGM_NAME = "map";
  /// A finger on an object with this tag drags the map.
  static constexpr const char* DRAG_TAG = "MAP_DRAG";
  static constexpr float DRAG_MAP_MIN_X = -13.83f;
  static constexpr float DRAG_MAP_MAX_X = 0;

  static inline Ref<MapScene> instance;

  static void LoadScene();

  /// Carries the landscape and the stage buttons.
  Ref<Object> mapDragTransform;
  Ref<pvButton> shopBtn;
  Ref<pvButton> smithyBtn;
  Ref<pvButton> itemBoxBtn;
  Ref<pvButton> laborBtn;
  Ref<pvButton> collectionBtn;
  Ref<pvProgressBar> collectionBar;
  /// Stage 1 first.
  std::vector<Ref<MapStageButton>> stageBtns;
  Ref<pvTutorialFinger> stageFocusArrow;
  Ref<pvDialog> quitDialog;

  bool IsMapDraggable() const { return isMapDraggable_; }
  void SetIsMapDraggable(bool draggable) { isMapDraggable_ = draggable; }
  bool Is_HardwareKeyEnabled() const { return isHardwareKeyEnabled_; }
  void SetIs_HardwareKeyEnabled(bool enabled) { isHardwareKeyEnabled_ = enabled; }

  /// Scrolls to the highest open stage, and points at it.
  void FocusCurrStage();
  void RefreshStageButtons();

 protected:
  void OnCreate() override { instance = this; }
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Setup();
  void RefreshCollectionBar();
  void OnTouchDown(const Gesture& gesture);
  void OnButtonClick(pvButton& button);
  void ScrollBy(float units);
  void ShowQuitDialog();

  bool isMapDraggable_ = true;
  bool isHardwareKeyEnabled_ = true;
};

}  // namespace ovlet
