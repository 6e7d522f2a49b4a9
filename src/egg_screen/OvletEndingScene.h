#pragma once

#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "uikit/pvButton.h"
#include "uikit/pvDoNotShowAgainToday.h"
#include "uikit/pvTypewriter.h"

namespace ovlet {

/// The show after an egg's last hit: it trembles, splits in a flash, and the reward comes into view. The
/// reward is in the save before the show begins, so leaving in the middle of it loses nothing.
class OvletEndingScene : public Component {
 public:
  static constexpr const char* EGG_SHAKE_BGM = "egg_ending_shake";
  static constexpr const char* MONSTER_GET_BGM = "get_new_monster";
  static constexpr const char* ITEM_GET_BGM = "tada";
  static constexpr float MON_APPEAR_DEST_Y = 0.5f;
  static constexpr float ITEM_APPEAR_DEST_Y = 0.7f;

  static inline Ref<OvletEndingScene> instance;

  /// Holds the button bar, the greeting box and the duplicate-monster box.
  Ref<Object> ending_ui_root_;
  Ref<Object> bottomButtonBar;
  Ref<Object> greetingBox;
  Ref<pvButton> collBtn;
  Ref<pvButton> replayBtn;
  Ref<pvTypewriter> message_typewriter_;
  Ref<pvDoNotShowAgainToday> duplicatedMonsterMessageBox;
  /// Builds up from the last hit to the split.
  Ref<Object> suspense_;
  /// The beams that blink around the trembling egg.
  Ref<Object> razor_;
  Ref<Sprite> flash_screen_;
  Ref<Sprite> item_image_;
  Ref<Object> rare_congrat_title_;
  Ref<Object> legend_congrat_title_;
  Ref<Object> reward_back_light_;
  Ref<ParticleSystem> egg_break_effect_;
  /// Items get this one too.
  Ref<ParticleSystem> common_and_uncommon_effect_;
  Ref<ParticleSystem> rare_and_legend_effect_;
  Ref<ParticleSystem> legend_only_effect_;

  void Setup() { Load_BGM(); }
  void Load_BGM();
  /// Clears the last show away, before each egg.
  void Init();
  void Play_Ending() { Start(Play_EndingRoutine()); }

  /// Also stops the effects.
  void Hide_EndingUI();
  /// The interface, and the reward with its light and its title.
  void HideScene();
  /// The two buttons, without the message.
  void ShowBottomButtonBar();
  void Blink_Egg() { Start(Blink_EggRoutine(), trembling_); }
  void Flash_Screen() { Start(Flash_ScreenRoutine()); }

 protected:
  void OnCreate() override { instance = this; }
  void OnEnable() override;
  void OnDestroy() override { Hide_MonsterImage(); }

 private:
  Routine Play_EndingRoutine();
  Routine Tremble();
  void Split();
  void FollowUpNewMonster();
  void Show_EndingUI();
  void Show_RewardMessage();

  void Play_Razor();
  void Stop_Razor();
  Routine Play_RazorBlink();
  void Shake_Egg() { Start(Shake_EggRoutine(), trembling_); }
  Routine Shake_EggRoutine();
  Routine Blink_EggRoutine();
  void Hide_EggBody();
  Routine Flash_ScreenRoutine();

  void Refresh_RewardImage();
  void Play_MonRewardEffect();
  Routine Appear_Monster();
  Routine Appear_Item();
  Routine Monster_Floating();
  void Show_RewardBackLight();
  void Hide_MonsterImage();

  void OnButtonClick(pvButton& btn);
  void OpenCollection();

  /// Borrowed from the pool that outlives the screen.
  Ref<Object> monster_image_;
  Job trembling_;
  Job razorBlink_;
};

}  // namespace ovlet
