/*
 * Shows the picture and amount of a paid gift with a sound that `Setup` loads beforehand, and
 * hides itself after `SHOW_TIME_SEC`.
 */
#include "side_games/fly_gift/FlyGiftResultBox.h"

#include "text/Format.h"
#include "text/pvLang.h"
#include "uikit/ShowOnly.h"
#include "uikit/pvAudioPlayer.h"

namespace ovlet {

void FlyGiftResultBox::OnCreate() {
  Instance = this;
  Hide();
}

void FlyGiftResultBox::Setup() { pvAudioPlayer::instance().Load(RESULT_SOUND); }

void FlyGiftResultBox::Show(const FlyGiftConfigData& gift, int giveCount) {
  ShowOnly(giftImgs, gift.giftId() - 1);
  // Gold has id 1, so its text key is FLY_GIFT_1_RESULT_DESC.
  message->SetText(Format(pvLang::Get(Format("FLY_GIFT_{0}_RESULT_DESC", gift.giftId())), Grouped(giveCount)));
  rootWin->Show();
  pvAudioPlayer::instance().Play(RESULT_SOUND);
  Invoke(SHOW_TIME_SEC, [this] { Hide(); });
}

}  // namespace ovlet
