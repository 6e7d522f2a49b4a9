#pragma once

#include "hub/SceneTable.h"
#include "uikit/pvButton.h"

namespace ovlet {

/// The lab, where missiles are compounded into nuclear ones.
class LaborScene : public Component {
 public:
  static constexpr const char* NPC_SOUND = "npc_labor";
  static constexpr const char* BGM_SOUND = "bgm_labor";

  /// Without a table the lab keeps the one it had.
  static void LoadScene(std::optional<SceneTable> prevSceneInfo);

  static inline Ref<LaborScene> INSTANCE;
  static inline bool IS_HWKEY_ENABLED = false;
  static inline std::optional<SceneTable> PREV_SCENE_INFO;

  Ref<pvButton> exitButton;

 protected:
  void OnCreate() override;
  void OnEnable() override { Listen(exitButton->OnButtonClick, LoadPrevScene); }
  void OnStart() override;
  void OnUpdate() override;

 private:
  static void LoadPrevScene() { ReturnToPrevScene(PREV_SCENE_INFO, "ItemBoxScene"); }
};

}  // namespace ovlet
