#pragma once

#include "hub/SceneTable.h"
#include "uikit/pvButton.h"

namespace ovlet {

/// The screen where each item is sold once, for gems and gold.
class ShopScene : public Component {
 public:
  static constexpr const char* NPC_SOUND = "npc_shop";
  static constexpr const char* BGM_SOUND = "bgm_shop";

  static void LoadScene(std::optional<SceneTable> table);

  static inline Ref<ShopScene> instance;
  static inline std::optional<SceneTable> prevSceneInfo;

  Ref<pvButton> exitBtn;

  void LoadPrevScene() { ReturnToPrevScene(prevSceneInfo); }

 protected:
  void OnCreate() override;
  void OnEnable() override { Listen(exitBtn->OnButtonClick, &ShopScene::LoadPrevScene); }
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace ovlet
