#pragma once

#include "hub/SceneTable.h"
#include "uikit/pvButton.h"

namespace ovlet {

/// The screen where bought items are equipped and the equip slots are unlocked.
class ItemBoxScene : public Component {
 public:
  /// Without a table it keeps the last one, so that a trip to the smithy does not lose the way back.
  static void LoadScene(std::optional<SceneTable> prevSceneInfo);
  static Ref<ItemBoxScene> GetInstance() { return INSTANCE; }

  static inline std::optional<SceneTable> PREV_SCENE_INFO;

  Ref<pvButton> exitBtn;

  bool Is_HardwareKeyEnabled() const { return isHardwareKeyEnabled_; }
  void SetIs_HardwareKeyEnabled(bool enabled) { isHardwareKeyEnabled_ = enabled; }

  void LoadPrevScene() { ReturnToPrevScene(PREV_SCENE_INFO, "ShopScene"); }

 protected:
  void OnCreate() override { INSTANCE = this; }
  void OnEnable() override { Listen(exitBtn->OnClick, &ItemBoxScene::LoadPrevScene); }
  void OnStart() override;
  void OnUpdate() override;

 private:
  static inline Ref<ItemBoxScene> INSTANCE;

  bool isHardwareKeyEnabled_ = true;
};

}  // namespace ovlet
