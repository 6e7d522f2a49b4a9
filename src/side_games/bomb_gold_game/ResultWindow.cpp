/*
 * Turns the counts of caught items into a list of slots: one for each kind of gift that was
 * caught, then one that sums the coins as gold. `ShowWindow` fills the list before it shows the
 * window, and `HideWindow` empties it so that a later showing does not add to old slots. Nothing
 * is paid here, the numbers are only displayed.
 */
#include "side_games/bomb_gold_game/ResultWindow.h"

#include "egg_screen/touch_power_buff/TouchPowerBuffManager.h"
#include "text/Format.h"
#include "text/pvLang.h"

namespace ovlet::BombGoldGame {
namespace {

/// The gold's count is the longest.
constexpr float GOLD_TEXT_SCALE = 0.8f;

std::string_view IconOf(int itemId) {
  switch (itemId) {
    case Config::ID_COINGOLD: return "icon_gold";
    case Config::ID_DIGESTIVE: return "icon_digestive";
    case Config::ID_ENCHANTSTONE: return "icon_stone";
    case Config::ID_EVOFRUIT: return "icon_evo_fruit";
    case Config::ID_GEM: return "icon_gem";
    default: return "";
  }
}

}  // namespace

ResultWindow_GiftSlot& ResultWindow_GiftSlot::InstantiateGiftSlot(int itemId, int count) {
  auto& slot = Resources::Instantiate<ResultWindow_GiftSlot>(RES_NAME);
  // Gold has its unit behind the number, the rest a plus sign before it: 500 gold reads 500G, 3
  // gems read +3.
  slot.SetGift(IconOf(itemId), Format(itemId == Config::ID_COINGOLD ? "{0}G" : "+{0}", count));
  if (itemId != Config::ID_ENCHANTSTONE) slot.FitImage();
  return slot;
}

void ResultWindow::ShowWindow(const Config::Table& resultTable, int stageId) {
  const TouchPowerBuffManager& buff = *TouchPowerBuffManager::instance;
  buffGiveCountLabel->SetText(Format("x{0}", buff.giveBuffCount));
  buffInfoLabel->SetText(Format(pvLang::Get("TOUCH_POWER_BUFF_MSG"), buff.powerMultipleValue, buff.giveBuffCount));

  for (const int id : Config::GIFT_IDS) {
    if (resultTable[id] > 0) AddSlot(id, resultTable[id]);
  }
  int gold = 0;
  // A coin counts for its worth on this stage: 4 coins worth 50 add 200. The gold slot appears
  // even when the sum is 0, unlike the gifts above.
  for (const int id : Config::COIN_IDS) gold += resultTable[id] * Config::GetCoinGiveCount(id, stageId);
  AddSlot(Config::ID_COINGOLD, gold).giveCount->Owner().SetScale(GOLD_TEXT_SCALE);

  giftContainer->Refresh();
  visibleRoot->Show();
}

ResultWindow_GiftSlot& ResultWindow::AddSlot(int itemId, int count) {
  auto& slot = ResultWindow_GiftSlot::InstantiateGiftSlot(itemId, count);
  giftContainer->AddItem(slot.Owner(), false);
  return slot;
}

void ResultWindow::HideWindow() {
  visibleRoot->Hide();
  giftContainer->ClearItems();
}

void ResultWindow::OnOkButtonClick() {
  // Hidden first, so the listeners run with the window already gone.
  HideWindow();
  OnOkButtonClickEvent();
}

}  // namespace ovlet::BombGoldGame
