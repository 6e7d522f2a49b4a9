/*
 * Lists the received gifts as slots and reports one answer per showing, whether it comes from the
 * button or from the window being closed. ShowWindow() arms awaitsAnswer_, and Confirm() or
 * HideWindow() disarms it.
 */
#include "side_games/gift_box/ResultWindow.h"

#include <utility>

#include "engine/Resources.h"
#include "side_games/gift_box/GiftOvletConfig.h"
#include "uikit/pvWindowManager.h"

namespace ovlet::GiftOvlet::ResultWindow {

GiftSlot& GiftSlot::InstantiateGiftSlot(std::string_view giftImageName, std::string_view giveCountStr) {
  auto& slot = Resources::Instantiate<GiftSlot>(GIFT_SLOT_RES_NAME);
  slot.SetGift(giftImageName, giveCountStr);
  slot.FitImage();
  return slot;
}

void ResultWindow::OnEnable() {
  Listen(OkButton->OnClick, &ResultWindow::Confirm);
  // The event tells of other windows too, hence the comparison.
  Listen(pvWindowManager::OnWindowClosed, [this](Object& window) {
    if (VisibleRoot == window) Confirm();
  });
}

void ResultWindow::ShowWindow(int stageId, std::span<const Ref<GiftOvletGift>> receivedGifts) {
  for (const auto& gift : receivedGifts) {
    GiftSlot& slot =
        GiftSlot::InstantiateGiftSlot(GiftOvletGift::IconNameOf(gift->giftType), gift->userFriendlyGiveCountString());
    GiftContainer->AddItem(slot.Owner(), false);
  }
  GiftContainer->Refresh();
  BoxImage->SetSprite(GiftOvletConfig::BoxImageName(stageId));
  awaitsAnswer_ = true;
  pvWindowManager::OpenWindow(*VisibleRoot);
}

void ResultWindow::HideWindow() {
  // Cleared before closing, so a close notice that follows finds nothing left to confirm.
  awaitsAnswer_ = false;
  pvWindowManager::CloseWindow(*VisibleRoot);
  // Otherwise the next showing would add its slots to these.
  GiftContainer->ClearItems();
}

void ResultWindow::Confirm() {
  // Reads and clears the flag in one step, before listeners run.
  if (std::exchange(awaitsAnswer_, false)) OnOkButtonClick();
}

}  // namespace ovlet::GiftOvlet::ResultWindow
