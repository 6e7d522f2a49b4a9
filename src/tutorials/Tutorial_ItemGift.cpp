/*
 * Gives the player an item and then points to the item box. Prepare makes the lesson object where
 * CanPlay allows it, and Play fetches the barrier, speech box, picture and finger, since the
 * lesson can appear on several screens. Step1 talks, Step2 shows and stores the gift, and Step3
 * points at the item-box button or, without one, leads to Finish.
 */
#include "tutorials/Tutorial_ItemGift.h"

#include "data/ItemDB.h"
#include "data/OvletDB.h"
#include "data/ResConfig.h"
#include "data/ResLoader.h"
#include "data/pvDB.h"
#include "egg_screen/OvletScene.h"
#include "hub/item_box/ItemBoxDisplay.h"
#include "hub/item_box/ItemBoxScene.h"
#include "hub/map/MapScene.h"
#include "uikit/pvAnimScaleTween.h"
#include "uikit/pvAudioPlayer.h"
#include "uikit/pvTouchBarrier.h"
#include "uikit/pvTransformHelper.h"

namespace ovlet {
namespace {

constexpr int REQUIRE_EGG_BREAK_COUNT_FOR_TUTO = 3;
constexpr const char* STEP2_TADA_SOUND = "tada";
constexpr Seconds STEP3_DELAY_SEC{0.5f};
constexpr int GIFT_ITEM_ID = 9;

/// Hidden; it pops up when it is shown.
Object& MakeGiftPicture(Object& parent) {
  Object& picture = ResLoader::GetItemImage(GIFT_ITEM_ID).Owner();
  picture.Hide();
  picture.SetParent(parent);
  picture.SetLocalPosition({0, 1.33f, -0.1f});
  auto& popUp = picture.Add<pvAnimScaleTween>();
  popUp.scaleFrom = {0.5f, 0.5f};
  popUp.easeType = Ease::OutBounce;
  popUp.tweenTime = 0.5f;
  return picture;
}

void SetScreenKeysEnabled(bool enabled) {
  // Any of the three screens may be absent, so each is tested before its keys are set.
  if (OvletScene::Instance) OvletScene::Instance->Is_HardwareKeyEnabled = enabled;
  if (ItemBoxScene::GetInstance()) ItemBoxScene::GetInstance()->SetIs_HardwareKeyEnabled(enabled);
  if (MapScene::instance) MapScene::instance->SetIs_HardwareKeyEnabled(enabled);
}

}  // namespace

bool Tutorial_ItemGift::CanPlay() {
  if (Read_IsTutorialCompleted() || ItemDB::Read_IsUnlockedSlot(1)) return false;
  const std::string& screen = Screens::LoadedName();
  // The egg screen asks for three broken eggs, while the three screens below qualify at once. Any
  // other name gives false, so a further screen has to be named here.
  if (screen == "OvletScene") return OvletDB::EggBreakCount() >= REQUIRE_EGG_BREAK_COUNT_FOR_TUTO;
  return screen == "MapScene" || screen == "ShopScene" || screen == "ItemBoxScene";
}

Tutorial_ItemGift& Tutorial_ItemGift::InstantiateTutorial() {
  return Resources::Instantiate<Tutorial_ItemGift>(TUTO_RES_NAME);
}

bool Tutorial_ItemGift::Prepare(pvButton& itemBoxBtn) {
  if (!CanPlay()) return false;
  // A lesson that is already there keeps the button it has, and the call still returns true.
  if (!INSTANCE) InstantiateTutorial().myItemSceneBtn = itemBoxBtn;
  return true;
}

// Static, so that CanPlay can ask before a lesson object exists.
bool Tutorial_ItemGift::Read_IsTutorialCompleted() { return pvDB::ReadBool(COMPLETION_KEY, false); }

void Tutorial_ItemGift::Write_IsTutorialCompleted(bool isCompleted) { pvDB::Write(COMPLETION_KEY, isCompleted); }

void Tutorial_ItemGift::OnCreate() {
  INSTANCE = this;
  step2_VisibleRoot->Hide();
  // On other screens tutoStartBtn_ stays null, which is why OnEnable and Play test it.
  if (!OvletScene::Instance || !CanPlay()) return;
  tutoStartBtn_ = ResLoader::GetButton(ResLoader::ButtonNames::Btn_TutoItemGift);
  // So that it comes and goes with the egg's other controls.
  tutoStartBtn_->Owner().SetParent(*OvletScene::Instance->root);
}

void Tutorial_ItemGift::OnEnable() {
  if (tutoStartBtn_) Listen(tutoStartBtn_->OnClick, &Tutorial_ItemGift::Play);
}

Object& Tutorial_ItemGift::Barrier() const { return pvTouchBarrier::INSTANCE().Owner(); }

void Tutorial_ItemGift::Play() {
  // Depths are set around the lesson's own z, where a smaller z is nearer. With z at -5, the
  // barrier lies behind at -4.99 and the speech box in front at -5.01.
  const float z = Owner().Position().z;
  pvTouchBarrier& barrier = pvTouchBarrier::INSTANCE();
  barrier.SetIs_Activated(true);
  barrier.SetPositionZ(z + 0.01f);
  mentBox = Resources::Instantiate<pvTutorialMentBox>(ResConfig::TUTO_MENT_BOX_NAME);
  mentBox->SetPositionZ(z - 0.01f);
  giftItemImg_ = MakeGiftPicture(Owner());
  finger = ResLoader::GetFinger();
  // Loaded ahead, so that the sound is at hand when Step2 shows the picture.
  pvAudioPlayer::instance().Load(STEP2_TADA_SOUND);
  giftItemNameLabel->SetText(pvLang::Get(Format("ITEM{0}", GIFT_ITEM_ID)));
  if (tutoStartBtn_) tutoStartBtn_->Owner().Hide();
  SetScreenKeysEnabled(false);
  Step1();
}

void Tutorial_ItemGift::Step1() {
  Step(1);
  mentBox->SetLocalPosition({0, -3});
  Say();
  OnceRead(&Tutorial_ItemGift::Step2);
}

void Tutorial_ItemGift::Step2() {
  Step(2);
  step2_VisibleRoot->Show();
  giftItemImg_->Show();
  pvAudioPlayer::instance().Play(STEP2_TADA_SOUND);
  // The gift and the completion are both written before the wait, because the click in Step3 can
  // leave the screen without passing through Finish. The item box is refreshed after the writes,
  // so that it can show the new item.
  ItemDB::WriteIsPaidItem(GIFT_ITEM_ID, true);
  ItemDB::Write_BuyOrder(GIFT_ITEM_ID, ItemDB::Get_NextBuyOrder());
  if (ItemBoxDisplay::Instance) ItemBoxDisplay::Instance->RefreshAll();
  Write_IsTutorialCompleted(true);
  Start(WaitAndStep3());
}

Routine Tutorial_ItemGift::WaitAndStep3() {
  // As long as the picture's pop-up of 0.5 s, so the speech starts when the picture has settled.
  co_await STEP3_DELAY_SEC;
  Step3();
}

void Tutorial_ItemGift::Step3() {
  Step(3);
  mentBox->SetLocalPosition({0, -1.8f});
  Say();
  if (!myItemSceneBtn) return OnceRead(&Tutorial_ItemGift::Finish);

  // Taken over, so that it stays in sight even if the screen hides its controls. Its click leaves the screen.
  Object& button = myItemSceneBtn->Owner();
  button.SetParent(Owner());
  // The depth is set after the change of parent and from the lesson's z, which puts the button in
  // front of the barrier.
  pvTransformHelper::SetZ(button, Owner().Position().z - JUST_IN_FRONT);
  PointAt(button);
}

// Registered in Step3 just for a screen without an item-box button. The keys come back before the
// event is raised, so its listeners find them enabled.
void Tutorial_ItemGift::Finish() {
  Close();
  step2_VisibleRoot->Hide();
  giftItemImg_->Hide();
  SetScreenKeysEnabled(true);
  OnTutorialCompleted();
}

}  // namespace ovlet
