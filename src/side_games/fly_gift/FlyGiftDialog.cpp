/*
 * Fills and opens the offer window and passes the player's answer to the callbacks of the latest
 * `Show`. The listeners are set up on enabling but look up `OnYes` and `OnNo` only when they fire,
 * so one set serves each new offer. The close button, the black screen and the window manager
 * closing the window count as a no.
 */
#include "side_games/fly_gift/FlyGiftDialog.h"

#include "engine/Tween.h"
#include "text/Format.h"
#include "text/pvLang.h"
#include "uikit/ShowOnly.h"
#include "uikit/pvWindowManager.h"

namespace ovlet {
namespace {

std::string AmountText(FlyGiftType type, std::string_view unit) {
  return Format("{0}{1}", FlyGiftConfig::GetConfigData(type)->BaseGiveCount, unit);
}

}  // namespace

void FlyGiftDialog::OnCreate() {
  instance = this;
  Hide();
}

void FlyGiftDialog::OnEnable() {
  const auto refuse = [this] { OnNo(); };
  Listen(showAdBtn->OnClick, [this] { OnYes(); });
  Listen(closeBtn->OnClick, refuse);
  if (blackScreen) Listen(blackScreen->OnClick, refuse);
  Listen(pvWindowManager::OnWindowClosed, [this](Object& window) {
    // The event carries the window that closed, and only the closing of `root` is an answer to the
    // offer.
    if (root == window) OnNo();
  });
}

void FlyGiftDialog::Show(const FlyGiftConfigData& gift, Callback onYes, Callback onNo) {
  OnYes = std::move(onYes);
  OnNo = std::move(onNo);

  title->SetText(pvLang::Get("FLY_GIFT_TITLE"));
  // Ids start at 1 with gold, the pictures at 0: the gem, id 5, is picture 4.
  ShowOnly(giftImgs, gift.giftId() - 1);
  giftDesc->SetText(Format(pvLang::Get(Format("FLY_GIFT_{0}_DESC", gift.giftId())), Grouped(gift.BaseGiveCount)));
  ListAllGifts();
  dialogMsgLabel->SetText(pvLang::Get("FLY_GIFT_MSG"));
  okButtonNameLabel->SetText(pvLang::Get("WATCH_AD_AND_GET_GIFT"));

  pvWindowManager::OpenWindow(*root);
  Tween::ScaleFrom(*root, {0.8f, 0.8f}, {.time = 0.5f, .ease = Ease::OutBounce});
}

void FlyGiftDialog::ListAllGifts() {
  const std::string& pieces = pvLang::Get("THING_UNIT_WORD");
  goldCountLabel->SetText(AmountText(FlyGiftType::gold, "G"));
  digestiveCountLabel->SetText(AmountText(FlyGiftType::digest_potion, pieces));
  fruitCountLabel->SetText(AmountText(FlyGiftType::evo_fruit, pieces));
  enchantCountLabel->SetText(AmountText(FlyGiftType::enchant_stone, pieces));
  gemCountLabel->SetText(AmountText(FlyGiftType::gem, pieces));
}

}  // namespace ovlet
