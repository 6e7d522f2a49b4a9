/*
 * Fills the two help windows, one with the stage's box picture and one with the gold box texts,
 * before their base shows them.
 */
#include "side_games/gift_box/HowToWindows.h"

#include "side_games/gift_box/GiftOvletConfig.h"
#include "side_games/gift_box/GiftOvletManager.h"
#include "text/Format.h"
#include "text/pvLang.h"

namespace ovlet {

void GiftOvletHowToWindow::ShowWindow(int stageId) {
  giftBoxImage->SetSprite(GiftOvletConfig::BoxImageName(stageId));
  HowToView::ShowWindow();
}

void GoldBoxOvletHowToWindow::ShowWindow() {
  howToText1->SetText(pvLang::Get("GIFT_GOLD_OVLET_HOWTO_1"));
  // Uses the constant that also sets the pay, so both change together.
  howToText2->SetText(Format(pvLang::Get("GIFT_GOLD_OVLET_HOWTO_2"), GiftOvletManager::GOLD_POWER_PERCENTAGE));
  HowToView::ShowWindow();
}

}  // namespace ovlet
