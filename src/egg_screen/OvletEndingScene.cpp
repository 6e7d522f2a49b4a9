/*
 * Runs the ending of a broken egg: it trembles, with an ad if one can be shown, splits, and lets
 * the picked reward rise, after which the follow-up, the buttons and the message appear.
 * Play_EndingRoutine sets the order, while the shaking, the blinking and the floating run beside
 * it and end when the object they watch is hidden or their job is stopped. Monster and item
 * rewards take separate paths throughout, and a monster's capture count tells a new one from a
 * duplicate.
 */
#include "egg_screen/OvletEndingScene.h"

#include "data/MonsterImageManager.h"
#include "data/OvletDB.h"
#include "data/StageHelper.h"
#include "egg_screen/Egg.h"
#include "egg_screen/EggSFXPlayer.h"
#include "egg_screen/NewMonsterDialog.h"
#include "egg_screen/OvletRewardManager.h"
#include "egg_screen/OvletScene.h"
#include "egg_screen/StageClearDialog.h"
#include "engine/Tween.h"
#include "hub/collection/CollectionScene.h"
#include "text/pvLang.h"
#include "tutorials/Tutorial_EvoEgg.h"
#include "tutorials/Tutorial_NewMonster.h"
#include "uikit/Pace.h"
#include "uikit/TopGIB.h"
#include "uikit/pvAudioPlayer.h"
#include "uikit/pvSkippableInterstitialAd.h"
#include "uikit/pvTransformHelper.h"

namespace ovlet {
namespace {

constexpr const char* AD_ZONE = "OVLET";
constexpr Seconds TREMBLE{2.5f};
constexpr Seconds BEFORE_AD{0.6f};
constexpr Seconds AFTER_AD{0.4f};
constexpr Seconds RAZOR_BLINK{0.5f};
constexpr Seconds EGG_BLINK{0.3f};
constexpr Seconds EGG_JUMP{0.05f};
constexpr float EGG_JUMP_WIDTH = 0.15f;
constexpr float HALF_FLIGHT = 3;
constexpr int FLASH_STEPS = 30;
constexpr float RISE_STEP = 0.03f;
constexpr float ITEM_APPEAR_START_Y = 0.5f;
constexpr int BOB_STEPS = 21;
constexpr float BOB_STEP = 0.01f;

const OvletReward& Reward() { return OvletRewardManager::PickedReward(); }
const MonsterPtr& RewardMonster() { return OvletRewardManager::PickedMonster(); }
bool Is_MonsterReward() { return Reward().IsMonsterReward(); }
/// The break has counted the monster already.
bool Is_New_MonsterReward() { return Is_MonsterReward() && RewardMonster()->CaptureCount() == 1; }

void ShowStageClearDialog() { StageClearDialog::instance->Show(OvletScene::STAGE_ID); }
void Show_NewMonster_Dialog() { NewMonsterDialog::instance->Show(RewardMonster()); }

void Toggle(Object& object) { object.SetActive(!object.IsActive()); }

void Break_Egg(Sprite& half, float direction) {
  half.Owner().Show();
  Tween::MoveBy(half.Owner(), {HALF_FLIGHT * direction, 0}, {.time = 1, .ease = Ease::OutQuint});
}

/// Shows a picture on the screen's middle line, and lifts it until it has reached `toY`.
Routine Rise(Ref<Object> picture, float fromY, float toY) {
  // The reference is held by value, because the routine lives on after the call that made it.
  picture->Show();
  pvTransformHelper::SetXY(*picture, 0, fromY);
  // A picture that starts at or above the goal is shown without moving. Otherwise it may end up to
  // one step too high.
  while (picture->Position().y < toY) {
    picture->Translate({0, RISE_STEP});
    co_await ANIMATION_TICK;
  }
}

}  // namespace

void OvletEndingScene::OnEnable() {
  for (const auto& button : {collBtn, replayBtn}) Listen(button->OnButtonClick, &OvletEndingScene::OnButtonClick);
}

void OvletEndingScene::Load_BGM() {
  for (const char* clip : {EGG_SHAKE_BGM, MONSTER_GET_BGM, ITEM_GET_BGM}) pvAudioPlayer::instance().Load(clip);
}

// Clears away all that an earlier ending has left on the screen, so that the next one starts from
// nothing shown.
void OvletEndingScene::Init() {
  suspense_->Hide();
  Stop_Razor();
  Hide_EndingUI();
  HideScene();
  Hide_MonsterImage();
  legend_only_effect_->Owner().Hide();
  flash_screen_->Owner().Hide();
  duplicatedMonsterMessageBox->Owner().Hide();
}

void OvletEndingScene::Hide_EndingUI() {
  ending_ui_root_->Hide();
  for (const auto& effect :
       {egg_break_effect_, common_and_uncommon_effect_, rare_and_legend_effect_, legend_only_effect_}) {
    effect->Stop();
  }
}

void OvletEndingScene::HideScene() {
  for (const auto& part : {ending_ui_root_, reward_back_light_, rare_congrat_title_, legend_congrat_title_})
    part->Hide();
  // There is no picture before the first monster, nor after Hide_MonsterImage.
  if (monster_image_) monster_image_->Hide();
  item_image_->Owner().Hide();
}

void OvletEndingScene::ShowBottomButtonBar() {
  ending_ui_root_->Show();
  bottomButtonBar->Show();
  // The bar alone is the default; Show_EndingUI brings the greeting back afterwards.
  greetingBox->Hide();
}

Routine OvletEndingScene::Play_EndingRoutine() {
  // Set before the first wait, because EggTouchController ignores touches in this state and the
  // egg must take no more hits.
  OvletScene::Instance->GameState = OvletScene::GameStates::Ending;
  OvletScene::Instance->Hide_GameUI();
  co_await Tremble();

  Split();
  if (Is_MonsterReward()) {
    co_await Appear_Monster();
    // Started and not awaited: the floating goes on for as long as the picture is shown, and the
    // rest would never come.
    Start(Monster_Floating());
  } else {
    co_await Appear_Item();
  }

  Stop_Razor();
  Show_RewardBackLight();
  if (Is_New_MonsterReward()) FollowUpNewMonster();
  Show_EndingUI();
  Show_RewardMessage();
}

Routine OvletEndingScene::Tremble() {
  suspense_->Show();
  Play_Razor();
  pvAudioPlayer::instance().PlayBGM(EGG_SHAKE_BGM, true);
  Shake_Egg();
  Blink_Egg();

  // Asked once and kept, since the waits on both sides of the ad depend on the same answer. With
  // an ad they add up to 1 second, without one the egg trembles for 2.5.
  const bool can_show_ad = pvSkippableInterstitialAd::CanShowAd(AD_ZONE);
  if (can_show_ad) co_await BEFORE_AD;
  pvSkippableInterstitialAd::SkipOrShow(AD_ZONE);
  co_await Seconds(can_show_ad ? AFTER_AD : TREMBLE);
}

void OvletEndingScene::Split() {
  Egg& egg = *Egg::Instance;
  suspense_->Hide();
  // Ends the shaking and the blinking before the halves fly apart, so no whole egg is left between
  // them.
  Hide_EggBody();
  Break_Egg(egg.LeftImg(), -1);
  Break_Egg(egg.RightImg(), +1);
  egg_break_effect_->Play();
  Flash_Screen();

  // Must come before the reward appears, as Appear_Monster and Appear_Item lift the picture chosen
  // here.
  Refresh_RewardImage();
  Play_MonRewardEffect();
  pvAudioPlayer::instance().PlayBGM(Is_New_MonsterReward() ? MONSTER_GET_BGM : ITEM_GET_BGM, false);
  // Only rewards other than monsters change the counts in the top bar.
  if (!Is_MonsterReward()) {
    TopGIB::Instance->RefreshGemCount();
    TopGIB::Instance->RefreshGoldCount();
    TopGIB::Instance->RefreshStoneCount();
  }
}

// Shows one follow-up at most. On a cleared stage the evolution tutorial takes the place of the
// stage clear dialog until it is completed; elsewhere the new monster tutorial comes before the
// plain dialog, but not on the very first break.
void OvletEndingScene::FollowUpNewMonster() {
  // Only the capture that clears a stage can be new on a cleared one, its legend aside.
  if (StageHelper::IsStageClear(OvletScene::STAGE_ID) && RewardMonster()->Rank() != MonRank::LEGEND) {
    if (!Tutorial_EvoEgg::Instance->TutorialCompleted()) return Tutorial_EvoEgg::Instance->Play(RewardMonster());
    ShowStageClearDialog();
  } else if (OvletDB::EggBreakCount() >= 2 && Tutorial_NewMonster::Instance->CanPlay()) {
    Tutorial_NewMonster::Instance->Play();
  } else {
    Show_NewMonster_Dialog();
  }
}

void OvletEndingScene::Show_EndingUI() {
  ShowBottomButtonBar();
  // Has to follow ShowBottomButtonBar, which hides the greeting.
  greetingBox->Show();
  // The capture is counted by now, so a count of 1 is a new monster and 2 or more a duplicate.
  const bool isDuplicate = Is_MonsterReward() && !Is_New_MonsterReward();
  duplicatedMonsterMessageBox->Owner().SetActive(isDuplicate);
  if (isDuplicate) duplicatedMonsterMessageBox->ShowOrNotTarget();
}

void OvletEndingScene::Show_RewardMessage() {
  if (Is_MonsterReward()) {
    message_typewriter_->Play(RewardMonster()->MonsterName() + " : " + RewardMonster()->GreetMessage());
  } else {
    // The reward id picks the text, and the amount put into it depends on the stage.
    const std::string key = Format("OVLET_REWARD_{0}_EARN_MSG", Reward().RewardId());
    message_typewriter_->Play(pvLang::Format(key, Reward().CalcGiveCount(OvletScene::STAGE_ID)));
  }
}

void OvletEndingScene::Play_Razor() {
  razor_->Show();
  // The job is kept, because the blinking has no end of its own and only Stop_Razor stops it.
  Start(Play_RazorBlink(), razorBlink_);
}

void OvletEndingScene::Stop_Razor() {
  // Stopped before hiding, or the next blink would show the razor again.
  razorBlink_.Stop();
  razor_->Hide();
}

Routine OvletEndingScene::Play_RazorBlink() {
  for (;;) {
    co_await RAZOR_BLINK;
    Toggle(*razor_);
  }
}

Routine OvletEndingScene::Shake_EggRoutine() {
  // A hit's shake moves the whole egg, so it must not go on beneath the shaking of the body.
  EggSFXPlayer::Instance->StopShakeEgg();
  const Ref<Object> body = Egg::Instance->BodyImg().Owner();
  body->SetLocalPosition({});
  // The body jumps between its centre and 0.15 to the right, until Hide_EggBody hides it.
  for (float direction = 1; body->IsActive(); direction = -direction) {
    body->Translate({EGG_JUMP_WIDTH * direction, 0});
    co_await EGG_JUMP;
  }
}

Routine OvletEndingScene::Blink_EggRoutine() {
  while (Egg::Instance->BodyImg().Owner().IsActive()) {
    co_await EGG_BLINK;
    Toggle(Egg::Instance->WhiteImg().Owner());
  }
}

void OvletEndingScene::Hide_EggBody() {
  // The blinking too: left to notice by itself, it would carry on over an egg that is replayed at once.
  trembling_.Stop();
  Egg::Instance->BodyImg().Owner().Hide();
}

Routine OvletEndingScene::Flash_ScreenRoutine() {
  flash_screen_->Owner().Show();
  for (int step = 0; step < FLASH_STEPS; ++step) {
    // Fades evenly from 1 at step 0 through 0.5 at step 15 to 1/30 at step 29; hiding the screen
    // then removes the rest.
    flash_screen_->color = Color::White().WithAlpha(1 - static_cast<float>(step) / FLASH_STEPS);
    co_await ANIMATION_TICK;
  }
  flash_screen_->Owner().Hide();
}

void OvletEndingScene::Refresh_RewardImage() {
  if (Is_MonsterReward()) {
    // The old picture is hidden before the reference is replaced, or it would stay on the screen
    // with nothing here to hide it.
    Hide_MonsterImage();
    monster_image_ = MonsterImageManager::GetMonsterImage(RewardMonster());
  } else {
    item_image_->SetSprite(Format("reward{0}", Reward().RewardId()));
  }
}

void OvletEndingScene::Play_MonRewardEffect() {
  if (Reward().Is(OvletRewardConf::ID_RareMon)) {
    rare_congrat_title_->Show();
    rare_and_legend_effect_->Play();
  } else if (Reward().Is(OvletRewardConf::ID_LegendMon)) {
    legend_congrat_title_->Show();
    rare_and_legend_effect_->Play();
    // Init hides this effect's object, and stopping the effect does not show it again, so it is
    // shown before it plays.
    legend_only_effect_->Owner().Show();
    legend_only_effect_->Play();
  } else {
    // Items end up here as well as the lesser monsters.
    common_and_uncommon_effect_->Play();
  }
}

Routine OvletEndingScene::Appear_Monster() {
  const float eggCenterY = Egg::Instance->normBody->WorldBounds().Center().y;
  // A new monster climbs out of the middle of the egg. A duplicate starts at its goal, so Rise
  // shows it there at once.
  return Rise(monster_image_, Is_New_MonsterReward() ? eggCenterY : MON_APPEAR_DEST_Y, MON_APPEAR_DEST_Y);
}

Routine OvletEndingScene::Appear_Item() { return Rise(item_image_->Owner(), ITEM_APPEAR_START_Y, ITEM_APPEAR_DEST_Y); }

Routine OvletEndingScene::Monster_Floating() {
  // The step runs from 0 to 41 and wraps: 21 steps up lift the picture by 0.21, and 21 down bring
  // it back. The reference is tested each time, since Hide_MonsterImage may have cleared it during
  // the wait.
  for (int step = 0; monster_image_ && monster_image_->IsActive(); step = (step + 1) % (2 * BOB_STEPS)) {
    monster_image_->Translate({0, step < BOB_STEPS ? BOB_STEP : -BOB_STEP});
    co_await ANIMATION_TICK;
  }
}

void OvletEndingScene::Show_RewardBackLight() {
  // The light stands at the height where the rise has just ended, which differs between monsters
  // and items.
  pvTransformHelper::SetXY(*reward_back_light_, 0, Is_MonsterReward() ? MON_APPEAR_DEST_Y : ITEM_APPEAR_DEST_Y);
  reward_back_light_->Show();
}

void OvletEndingScene::Hide_MonsterImage() {
  if (monster_image_) monster_image_->Hide();
  // Forgetting the picture also ends Monster_Floating, which stops when there is none.
  monster_image_ = nullptr;
}

void OvletEndingScene::OnButtonClick(pvButton& btn) {
  if (collBtn == btn) OpenCollection();
  if (replayBtn == btn) OvletScene::Instance->NewGame();
}

void OvletEndingScene::OpenCollection() {
  SceneTable option = OvletScene::CollectionOption();
  // The lesson on new monsters goes on there with the lesson on feeding.
  if (OvletScene::Instance->GameState == OvletScene::GameStates::Tutorial) {
    option.Set({"show_feed_tutorial", true});
    // Tells the feeding lesson which monster to use: the one just caught.
    option.Set({"feed_tutorial_monster_id", RewardMonster()->monsterId()});
  }
  CollectionScene::LoadScene(OvletScene::STAGE_ID, option);
}

}  // namespace ovlet
