#pragma once

#include <vector>

#include "engine/Controls.h"
#include "hub/SceneTable.h"
#include "hub/collection/MonSlot.h"

namespace ovlet {

/// The collection screen and its stage page: one stage's monsters at a time, in their normal or their evolved
/// forms. A caught monster's tile opens the `MonsterScene`.
class CollectionScene : public Component {
 public:
  enum class SceneModeType { COLLECTION_SCENE, MONSTER_SCENE };

  static inline Ref<CollectionScene> Instance;
  static inline int loadTargetStageId = 1;
  static inline std::optional<SceneTable> loadOption;

  /// `option` holds the way back: "prev_scene_name", and "prev_scene_stage_id" for the egg screen.
  static void LoadScene(int stageId, std::optional<SceneTable> option);

  Ref<Object> uiRoot;
  Ref<TextMesh> stageNo;
  Ref<TextMesh> stageName;
  Ref<pvButton> normCollBtn;
  Ref<pvButton> evoCollBtn;
  /// Each marks its button while its table is shown.
  Ref<Object> normCollMark;
  Ref<Object> evoCollMark;
  Ref<ProgressBar> normCollBar;
  Ref<ProgressBar> evoCollBar;
  Ref<TextMesh> normCollBarValue;
  Ref<TextMesh> evoCollBarValue;
  Ref<Object> collTableRoot;
  /// Every monster of a stage but its legend, in catalogue order.
  std::vector<Ref<MonSlot>> monSlots;
  Ref<MonSlot> legendSlot;
  Ref<Object> legendDeco;
  Ref<Object> noLegendDeco;
  /// Stands in the legend's place until the stage is cleared.
  Ref<Sprite> stagePreview;
  Ref<Object> lockedStageViewRoot;
  Ref<TextMesh> lockedStageNo;
  Ref<pvButton> prevBtn;
  Ref<pvButton> nextBtn;
  Ref<pvButton> exitBtn;

  int StageId() const { return stageId_; }
  /// Does not redraw; `Show` does.
  void SetStageId(int stageId) { stageId_ = stageId; }
  /// Whether the Back key is heeded.
  bool IsHardwareKeyEnabled() const { return isHardwareKeyEnabled_; }
  void SetIsHardwareKeyEnabled(bool enabled) { isHardwareKeyEnabled_ = enabled; }
  SceneModeType SceneMode() const { return sceneMode_; }
  void SetSceneMode(SceneModeType mode) { sceneMode_ = mode; }

  void Show(int stageId);

 protected:
  void OnCreate() override { Instance = this; }
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void Setup();
  void RefreshCollectionBars();
  void RefreshCollectionTable();
  void ChooseTable(bool evolved);
  void TurnPage(int by);
  void OnMonSlotClick(MonsterPtr mon);
  void GoBack();
  static void LoadPrevScene();

  int lastStageId_ = 0;
  bool showEvoCollectionTable_ = false;
  int stageId_ = 1;
  bool isHardwareKeyEnabled_ = true;
  SceneModeType sceneMode_ = SceneModeType::COLLECTION_SCENE;
};

}  // namespace ovlet
