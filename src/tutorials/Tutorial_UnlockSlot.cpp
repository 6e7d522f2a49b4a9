/*
 * Runs a guided chain in which each step arms the next: `Play` shows the barrier and enters
 * `Step3`, a click on the slot button leads to `Step4`, reading on leads to `Step5`, and the click
 * on the dialog's yes button ends in `Finish`. The hardware key stays off from `Play` to `Finish`.
 */
#include "tutorials/Tutorial_UnlockSlot.h"

#include "data/IntConf.h"
#include "data/ItemDB.h"
#include "data/UserResourceDB.h"
#include "hub/item_box/ItemBoxScene.h"
#include "hub/item_box/ItemSlotUnlockDialog.h"
#include "uikit/TopGIB.h"

namespace ovlet {
namespace {

int SlotPrice() { return IntConf::Value(IntConf::ID_SlotUnlockGem_1); }

}  // namespace

void Tutorial_UnlockSlot::OnCreate() {
  Instance = this;
  Lesson::OnCreate();
}

bool Tutorial_UnlockSlot::CanPlay() const { return !IsTutorialCompleted() && !ItemDB::Read_IsUnlockedSlot(1); }

void Tutorial_UnlockSlot::Play() {
  mentBox->SetLocalPosition({0, -5.08f});
  touchBarrior->Show();
  ItemBoxScene::GetInstance()->SetIs_HardwareKeyEnabled(false);
  Step3();
}

void Tutorial_UnlockSlot::Step3() {
  Step(3);
  Say();
  Once(Focus(*itemSlotBtn, JUST_IN_FRONT).OnClick, &Tutorial_UnlockSlot::Step4);
}

void Tutorial_UnlockSlot::Step4() {
  Step(4);
  LoseFocus();
  Say();
  // The gift equals the price that `Step5` quotes, and the gem label has to be refreshed by hand.
  UserResourceDB::AddGemCount(SlotPrice());
  TopGIB::Instance->RefreshGemCount();
  // Recorded together with the gift, not just in `Finish`: `CanPlay` is false from here on, so a
  // lesson broken off later cannot hand out the gems again.
  MarkCompleted();
  gemFlyToast->Play({-1.19f, -4.16f, -3.5f}, Format("+{0}", SlotPrice()));
  OnceRead(&Tutorial_UnlockSlot::Step5);
}

void Tutorial_UnlockSlot::Step5() {
  Step(5);
  Say(SlotPrice());
  Once(Focus(*ItemSlotUnlockDialog::Instance->yesBtn, JUST_IN_FRONT).OnClick, &Tutorial_UnlockSlot::OnUnlockBtnClick);
}

void Tutorial_UnlockSlot::OnUnlockBtnClick() {
  LoseFocus();
  Finish();
}

void Tutorial_UnlockSlot::Finish() {
  Close();
  MarkCompleted();
  ItemBoxScene::GetInstance()->SetIs_HardwareKeyEnabled(true);
}

}  // namespace ovlet
