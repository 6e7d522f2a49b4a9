/*
 * Carries out one enchant. Enchant takes the payment, registers the level as a promised delivery
 * and starts the animation; its completion delivers the level and shows the result. currItem_
 * carries the item from the one step to the other.
 */
#include "hub/smithy/EnchantController.h"

#include "hub/PaidDelivery.h"
#include "hub/items/ItemText.h"
#include "hub/items/Price.h"
#include "hub/smithy/SmithyMyItemDisplay.h"
#include "hub/smithy/SmithyNpcUI.h"
#include "uikit/Pace.h"
#include "uikit/TopGIB.h"
#include "uikit/pvAudioPlayer.h"

namespace ovlet {
namespace {

constexpr int BLOW_COUNT = 3;
constexpr float BLOW_INTERVAL = 0.5f;
constexpr float SUCCESS_SECONDS = 2;
constexpr int FLASH_STEPS = 20;

}  // namespace

void EnchantController::OnCreate() {
  Instance = this;
  enchantAnimRoot->Hide();
  successRoot->Hide();
  flashScreen->Owner().Hide();
}

void EnchantController::Setup() {
  for (const char* sound : {PAY_SOUND, ENCHANT_SOUND, SUCCESS_SOUND}) pvAudioPlayer::instance().Load(sound);
}

void EnchantController::Enchant(const Item& item) {
  currItem_ = item;
  pvAudioPlayer::instance().Play(PAY_SOUND);
  Price::ToEnchant(item).Pay();
  // Promised only after Pay, so no level is owed if paying throws. The callback keeps its own copy
  // of the item, as the caller's reference may be gone by then, and adds one to the level it finds
  // at delivery.
  const Callback deliver = PromiseDelivery([item] { item.SetEnchantLevel(item.EnchantLevel() + 1); });
  TopGIB::Instance->Refresh();

  pvAudioPlayer::instance().Play(ENCHANT_SOUND, BLOW_COUNT, BLOW_INTERVAL, 0);
  enchantAnimRoot->Show();
  // Set before Play, so that the animation cannot finish without it. Delivery comes before
  // ShowSuccess, whose texts and redraws are meant to show the raised level.
  enchantAnim->OnComplete = [this, deliver] {
    enchantAnimRoot->Hide();
    deliver();
    ShowSuccess();
  };
  enchantAnim->Play(ENCHANT_CLIP);
}

void EnchantController::ShowSuccess() {
  const Item& item = currItem_.value();
  pvAudioPlayer::instance().Play(SUCCESS_SOUND);
  successRoot->Show();
  itemImg->SetSprite(ItemText::SpriteName(item));
  itemLevel->SetText(ItemText::Level(item.EnchantLevel()));
  Start(FlashScreen());
  SmithyNpcUI::Instance->RefreshItemInfo();
  SmithyMyItemDisplay::Instance->Refresh();
  Invoke(SUCCESS_SECONDS, [this] { HideSuccessRoot(); });
}

Routine EnchantController::FlashScreen() {
  flashScreen->Owner().Show();
  // Alpha falls from 19/20 = 0.95 to 0 in steps of 0.05, one a tick, so the screen is fully clear
  // before it is hidden.
  for (int left = FLASH_STEPS - 1; left >= 0; --left) {
    flashScreen->color = Color::White().WithAlpha(static_cast<float>(left) / FLASH_STEPS);
    co_await ANIMATION_TICK;
  }
  flashScreen->Owner().Hide();
}

}  // namespace ovlet
