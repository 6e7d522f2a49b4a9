#pragma once

#include "egg_screen/touch_power_buff/TouchPowerBuffGetMessageBox.h"
#include "uikit/pvButton.h"
#include "uikit/pvDialog.h"

namespace ovlet {

/// Each stage after the first has a saved allowance of eggs on which the player hits harder. The egg screen
/// starts the buff with every normal egg and settles it at the break; the side games may refill it.
class TouchPowerBuffManager : public Component {
 public:
  static inline Ref<TouchPowerBuffManager> instance;

  Event<> OnBuffStarted;
  Event<> OnBuffQuitted;

  Ref<TextMesh> buffCountLabel;
  /// Shown while the buff is on.
  Ref<pvButton> buffImageButton;
  Ref<TouchPowerBuffGetMessageBox> buffMessageBox;
  /// Optional: what a click on the icon opens.
  Ref<pvDialog> buffInfoDialog;
  /// The eggs that a stage is granted at once.
  int giveBuffCount = 0;
  float powerMultipleValue = 1;
  /// The buff is on for the current egg.
  bool isBuffStarted = false;

  // The save. These need no manager on the screen.
  static int ReadRemainBuffCount(int stageId);
  /// Replaces what is left.
  static void WriteRemainBuffCount(int stageId, int buffCount);
  static bool ReadIsGiveBuffDone(int stageId);
  static void WriteIsGiveBuffDone(int stageId, bool isGiveDone);

  // The same as members.
  int ReadRemainBuffCountOnInstance(int stageId) const { return ReadRemainBuffCount(stageId); }
  void WriteRemainBuffCountOnInstance(int stageId, int buffCount) const { WriteRemainBuffCount(stageId, buffCount); }
  bool ReadIsGiveBuffDoneOnInstance(int stageId) const { return ReadIsGiveBuffDone(stageId); }
  void WriteIsGiveBuffDoneOnInstance(int stageId, bool isGiveDone) const { WriteIsGiveBuffDone(stageId, isGiveDone); }

  int GetCurrentStageId() const;
  bool CanBuffOn() const;

  /// Turns the buff on when the stage has a charge left, and off otherwise.
  void StartBuff();
  void QuitBuff();
  void ReduceRemainBuffCount();
  /// Grants the next stage its allowance, once.
  void IfNotGiveThenGiveBuff();

  void RefreshBuffImage();
  void ShowBuffInformationDialog();

 protected:
  void OnCreate() override { instance = this; }
  void OnEnable() override;
};

}  // namespace ovlet
