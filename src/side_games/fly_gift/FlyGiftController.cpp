/*
 * Takes a caught gift from the draw to the payment. The catch fixes `curr_gift_`, the dialog
 * answers yes or no, and a yes leads through the network check to the video, whose end pays the
 * gift. A refusal, a missing video, a missing network and the payment each end in
 * `Call_NextFlyItemGenerate`, without which the chain of flying items would stop.
 */
#include "side_games/fly_gift/FlyGiftController.h"

#include "data/RandomItemPicker.h"
#include "data/UserResourceDB.h"
#include "engine/Device.h"
#include "side_games/fly_gift/FlyGiftDialog.h"
#include "side_games/fly_gift/FlyGiftResultBox.h"
#include "side_games/fly_item/FlyItemController.h"
#include "text/Format.h"
#include "text/pvLang.h"
#include "uikit/TopGIB.h"
#include "uikit/pvDialog.h"
#include "uikit/pvToast.h"
#include "uikit/pvVidloAdManager.h"

namespace ovlet {
namespace {

// Indexed by the value of `FlyGiftType`, so the order must stay that of the enum.
constexpr std::array GIFT_TYPE_NAMES{"none", "gold", "digest_potion", "evo_fruit", "enchant_stone", "gem"};

const FlyGiftConfigData& Choose_RandomGift() { return RandomItemPicker::Pick(FlyGiftConfig::gifts_); }

void Write_Gift(const FlyGiftConfigData& gift) {
  switch (gift.gift_type_) {
    case FlyGiftType::gold: UserResourceDB::AddGoldCount(gift.BaseGiveCount); break;
    case FlyGiftType::digest_potion: UserResourceDB::AddDigestPotionCount(gift.BaseGiveCount); break;
    case FlyGiftType::evo_fruit: UserResourceDB::AddEvoFruitCount(gift.BaseGiveCount); break;
    case FlyGiftType::enchant_stone: UserResourceDB::AddStoneCount(gift.BaseGiveCount); break;
    case FlyGiftType::gem: UserResourceDB::AddGemCount(gift.BaseGiveCount); break;
    case FlyGiftType::none: break;
  }
}

}  // namespace

void FlyGiftController::Setup() { pvVidloAdManager::Setup(); }

void FlyGiftController::SetGiftManually(FlyGiftType type) {
  const FlyGiftConfigData* gift = FlyGiftConfig::GetConfigData(type);
  if (!gift) return;
  manual_curr_gift_ = gift;
  Log::Info(Format("@Setup Set gift manually = {0}", GIFT_TYPE_NAMES.at(gift->giftId())));
}

void FlyGiftController::On_FlyGiftClick(Vec3 /*position*/) {
  // A gift set by hand is used up by this catch, and the one after it is drawn again. The choice
  // comes before the video check, so `OfferGift` has a gift to show even if it is called after a
  // failed check.
  curr_gift_ = manual_curr_gift_ ? std::exchange(manual_curr_gift_, nullptr) : &Choose_RandomGift();
  if (pvVidloAdManager::IsReady()) return OfferGift();
  pvToast::ShowMessage(pvLang::Get("VIDLO_AD_LOAD_FAIL_MSG"));
  Call_NextFlyItemGenerate();
}

void FlyGiftController::OfferGift() {
  if (!curr_gift_) return;
  FlyGiftDialog::instance->Show(
      *curr_gift_, [this] { On_FlyGiftDialog_YesClick(); }, [this] { On_FlyGiftDialog_NoClick(); });
}

void FlyGiftController::On_FlyGiftDialog_YesClick() {
  FlyGiftDialog::instance->Hide();
  Check_Network();
}

void FlyGiftController::Check_Network() {
  Device::Current().IsInternetReachable() ? Play_VidloAd() : On_Network_Fail();
}

void FlyGiftController::On_Network_Fail() {
  pvDialog::ShowOk(pvLang::Get("VIDLO_AD_NETWORK_FAIL_TITLE"), pvLang::Get("VIDLO_AD_NETWORK_FAIL_MSG"),
                   Call_NextFlyItemGenerate);
}

void FlyGiftController::Play_VidloAd() {
  // The facade keeps the callback, and outlives the screen.
  pvVidloAdManager::Play([self = Ref(*this)] {
    if (self) self->On_VidloAd_PlayDone();
  });
}

void FlyGiftController::On_VidloAd_PlayDone() {
  // Taken out before paying, so a second call finds null and pays nothing.
  const FlyGiftConfigData* gift = std::exchange(curr_gift_, nullptr);
  if (!gift) return;
  Write_Gift(*gift);
  TopGIB::Instance->Refresh();
  FlyGiftResultBox::Instance->Show(*gift, gift->BaseGiveCount);
  // The box stays for 1.5 seconds, then the chain waits its own 2 before it draws. The gift is
  // counted by then, so that draw already respects the cap of one per egg.
  Invoke(FlyGiftResultBox::SHOW_TIME_SEC, Call_NextFlyItemGenerate);
  FlyItemController::Increase_GiftGenCount();
}

void FlyGiftController::Call_NextFlyItemGenerate() {
  // After a no, the dialog is still open until this line.
  FlyGiftDialog::instance->Hide();
  FlyItemController::Instance->Wait_And_GenerateFlyItem();
}

}  // namespace ovlet
