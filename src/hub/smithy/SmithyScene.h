#pragma once

#include "data/Item.h"
#include "hub/SceneTable.h"
#include "uikit/pvButton.h"

namespace ovlet {

/// The screen where bought items are enchanted, a level at a time.
class SmithyScene : public Component {
 public:
  static constexpr const char* NPC_SOUND = "npc_smithy";
  static constexpr const char* BGM_SOUND = "bgm_smithy";

  /// `item` is the one to show first.
  static void LoadScene(std::optional<Item> item, std::optional<SceneTable> prevSceneInfo);

  static inline Ref<SmithyScene> Instance;
  static inline std::optional<Item> LOAD_TARGET_ITEM;
  static inline std::optional<SceneTable> PREV_SCENE_INFO;

  Ref<pvButton> exitBtn;

  void LoadPrevScene() { ReturnToPrevScene(PREV_SCENE_INFO, "ItemBoxScene"); }

 protected:
  void OnCreate() override;
  void OnEnable() override { Listen(exitBtn->OnButtonClick, &SmithyScene::LoadPrevScene); }
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace ovlet
