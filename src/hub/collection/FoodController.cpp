/*
 * Sells a meal in three steps: OnFoodClick checks that nothing else is animating, that the stomach
 * has room and that the gold suffices; FeedProcess takes the gold and plays the serving; then the
 * experience is stored and the growth shown. The monster is passed along by pointer, because the
 * view may show another one, or be closed, before the meal ends. The shared job counter keeps a
 * second meal or a potion from starting meanwhile.
 */
#include "hub/collection/FoodController.h"

#include "data/MonConfig.h"
#include "data/UserResourceDB.h"
#include "hub/PaidDelivery.h"
#include "hub/collection/CollectionScene.h"
#include "hub/collection/DigestController.h"
#include "hub/collection/FoodAnimationPlayer.h"
#include "text/pvLang.h"
#include "tutorials/Tutorial_EvoMon.h"
#include "uikit/TopGIB.h"
#include "uikit/pvAudioPlayer.h"
#include "uikit/pvToast.h"

namespace ovlet {
namespace {

constexpr Seconds MEAL_TIME{0.5f};

// The rank picks the dish: rank 3 gives "food3_1".
std::string FoodSprite(const Monster& mon) { return Format("food{0}_1", static_cast<int>(mon.Rank())); }

/// The meal is in the record's feed count already.
void StoreMeal(Monster& mon) {
  mon.AddCurrExp(1);
  mon.WriteFeedCount();
  // The first meal in an empty stomach starts the digestion clock, counted from the end of the
  // meal.
  if (mon.FeedCount() == 1) mon.SetDigestStartedAt(Device::Current().Now());
}

}  // namespace

void FoodController::RefreshFoodButton() {
  const bool eats = MonsterScene::Instance->IsGrowing();
  foodBtn->Owner().SetActive(eats);
  if (!eats) return;
  foodBtnImg->SetSprite(FoodSprite(*CurrMon()));
  foodPriceLabel->SetText(Format("{0}G", CurrMon()->FoodPrice()));
}

void FoodController::OnFoodClick() {
  if (MonsterScene::currentAnimationJobCount != 0) return;
  const MonsterPtr& mon = CurrMon();
  if (mon->FeedCount() >= MonConfig::MAX_FEED_COUNT) return pvToast::ShowMessage(pvLang::Get("FULL_FEED_COUNT_MSG"));
  if (UserResourceDB::GoldCount() < mon->FoodPrice()) return pvToast::ShowMessage(pvLang::Get("NOT_ENOUGH_GOLD_MSG"));
  Start(FeedProcess(mon));
}

// Takes its own copy of the pointer, as the reference from CurrMon would follow the view to
// another monster.
Routine FoodController::FeedProcess(MonsterPtr mon) {
  ++MonsterScene::currentAnimationJobCount;
  foodBtn->SetIsEnabled(false);

  // Read once before the meal, so the gold taken and the note shown agree even if the level, and
  // with it the price, rises.
  const int price = mon->FoodPrice();
  // Should the view be opened anew during the meal, its timer must not count from some earlier one.
  if (mon->FeedCount() == 0) mon->SetDigestStartedAt(Device::Current().Now());
  // Raised before the wait, so the stomach counts as fuller from the moment of payment; StoreMeal
  // adds the experience and writes the count later.
  mon->AddFeedCount(1);
  UserResourceDB::AddGoldCount(-price);
  const Callback deliver = PromiseDelivery([mon] { StoreMeal(*mon); });
  TopGIB::Instance->RefreshGoldCount();
  ServeMeal(*mon, price);
  co_await MEAL_TIME;

  deliver();
  ShowGrowth(mon);
  OnEatFoodComplete();
  // The tutorial is about the monster in view, so it waits for a meal whose eater is still shown.
  if (mon->IsMaxLevel() && MonsterScene::Instance->IsShowing(mon) && Tutorial_EvoMon::Instance->CanPlay()) {
    Tutorial_EvoMon::Instance->Play();
  }

  foodBtn->SetIsEnabled(true);
  --MonsterScene::currentAnimationJobCount;
}

void FoodController::ServeMeal(const Monster& mon, int price) {
  pvAudioPlayer::instance().Play(FoodAnimationPlayer::EAT_SOUND);
  // The pool's next item is labelled before PlayNext sends it off; with no item to be had, the
  // label is skipped.
  if (pvAnimMove* note = payAnimation->PeekNext()) note->Owner().FindInTree<TextMesh>()->SetText("-" + Grouped(price));
  payAnimation->PlayNext();
  if (pvAnimMove* dish = feedAnimation->PeekNext()) dish->Owner().FindInTree<Sprite>()->SetSprite(FoodSprite(mon));
  feedAnimation->PlayNext();
}

void FoodController::ShowGrowth(const MonsterPtr& mon) {
  TopGIB::Instance->Refresh();
  CollectionScene& collection = *CollectionScene::Instance;
  // The view was closed during the meal, so the stage page is redrawn to show the new level.
  if (collection.SceneMode() == CollectionScene::SceneModeType::COLLECTION_SCENE) collection.Show(collection.StageId());
  // The player may have moved on during the meal, and no other monster is to take the credit.
  MonsterScene& view = *MonsterScene::Instance;
  if (!view.IsShowing(mon)) return;

  view.RefreshExpBar();
  view.RefreshHungerBar();
  // Both prices rise with the level.
  view.RefreshSellBtn();
  RefreshFoodButton();
  DigestController::Instance->RefreshDigestButton();
  // The timer ends when the stomach is empty, so the first meal has to start it again.
  if (mon->FeedCount() == 1) DigestController::Instance->StartDigestTimer();

  view.BouncePicture();
  if (mon->CurrExp() == 0) return FoodAnimationPlayer::Instance->PlayLevelUpFeedback();
  FoodAnimationPlayer::Instance->PlayExpUpFeedback();
  expAnimation->PlayNext();
}

}  // namespace ovlet
