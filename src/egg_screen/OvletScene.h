#pragma once

#include <string>
#include <vector>

#include "engine/Controls.h"
#include "engine/TextMesh.h"
#include "uikit/pvButton.h"

namespace ovlet {

class ItemSlot;
class SceneTable;

/// Runs the egg screen: sets it up, starts each egg, grants its reward and leads the player out. The side
/// games, the missiles, the buffs and the lessons all talk to this one object.
class OvletScene : public Component {
 public:
  enum class GameStates { OvletGame, GoldGame, GiftOvletGame, BombGoldGame, Ending, Tutorial };

  static constexpr const char* BACKGROUND_MUSIC_FORMAT = "stage{0}";

  /// Outlives the screen, so that others can lead back to the same stage.
  static inline int STAGE_ID = 1;
  static inline Ref<OvletScene> Instance;

  static void LoadScene(int stageId);
  /// What the collection needs to lead back here.
  static SceneTable CollectionOption();

  GameStates GameState = GameStates::OvletGame;
  /// The Menu and Back keys.
  bool Is_HardwareKeyEnabled = true;

  /// The interface that shows while an egg is played.
  Ref<Object> root;
  Ref<ProgressBar> hitBar;
  Ref<TextMesh> hitBarValue;
  /// One of them is shown: what the bar stands for.
  Ref<Object> hitBarEggIcon;
  Ref<Object> hitBarBoxIcon;
  Ref<ProgressBar> collBar;
  Ref<TextMesh> collBarValue;
  std::vector<Ref<ItemSlot>> itemSlots;
  Ref<Object> itemSlot_Tooltip;
  Ref<TextMesh> itemSlot_TooltipMsg;
  Ref<pvButton> itemBoxBtn;
  Ref<pvButton> collBtn;
  /// What the hit bar shows while the gift box stands in the egg's place.
  float giftOvletHpBarValue = 1;
  std::string giftOvletHpBarText;
  std::string giftOvletEndingMusic;

  /// Starts the next egg, or whatever comes in its place.
  void NewGame();
  void Show_GameUI() { root->Show(); }
  void Hide_GameUI() { root->Hide(); }
  /// The stage's music, from its beginning.
  void PlayBGM();
  void On_LoadNextStage() { LoadScene(STAGE_ID + 1); }
  /// The next flying item, after the usual pause.
  void Generate_FlyItem();
  bool IsPlayingOvletGame() const;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnQuit() override { isQuitting_ = true; }
  void OnDestroy() override;

 private:
  // Once a visit
  void Setup();
  void SetupStageId();
  void LoadEgg();
  void CheckLegendItem();

  // For each egg
  void InitNewGame();
  bool PlayTutorial();
  bool PlayEggEvo();
  void StartBombGoldGame();
  void StartNewGame();
  void OnEggDie();
  void Write_CurrReward();
  /// Shows or hides the egg, together with the zone that takes its touches.
  void SetEggActive(bool active);

  // The gift box
  bool CanGiftOvlet() const;
  void StartGiftOvletGame();
  void OnGiftOvletGameFinished();
  void OnGiftOvletGiftReceiveFinished() { NewGame(); }
  void WriteIsStageOpenGiftGet(int stageId, bool isGet);

  // The touch-power buff
  void OnTouchPowerBuffStarted();
  /// Nothing to undo: each egg works out its touch power anew.
  void OnTouchPowerBuffQuitted() {}
  void SettleTouchPowerBuff();

  // The timed reward buff
  void Start_OvletRewardBuff();
  void Finish_OvletRewardBuff(int buffId);
  /// From a break until the next egg. The stored time runs on meanwhile.
  void SuspendOvletRewardBuff();

  // The interface
  void RefreshHitBar();
  void RefreshCollectionBar();
  void RefreshItemSlots();
  void OnItemSlotClick(ItemSlot& slot);
  void Hide_ItemSlotTooltip() { itemSlot_Tooltip->Hide(); }
  void OnButtonClick(pvButton& btn);
  void On_MenuKeyEnter();
  void On_BackKeyEnter();
  void ShowExitDialog();
  static void LoadMapScene();

  bool isQuitting_ = false;
  Connection missilesOnGiftBox_;
  Job hideTooltip_;
};

}  // namespace ovlet
