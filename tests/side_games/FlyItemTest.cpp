/*
 * Checks which item flies past the egg, when the next one comes and what a caught gift pays. A
 * draw is made against a row of weights that equipped dolls shift, and a kind that the egg has
 * used up is drawn again. Tests either let the controller wait and draw by itself or call its
 * steps directly. The gift tests go on from there through offer, video and payment, and check that
 * the chain of items resumes afterwards.
 */
#include <climits>

#include "data/Item.h"
#include "egg_screen/Egg.h"
#include "side_games/fly_gift/FlyGiftController.h"
#include "side_games/fly_item/FlyItemController.h"
#include "support/GameTest.h"
#include "text/Format.h"
#include "text/pvLang.h"

namespace ovlet {
namespace {

class FlyItemTest : public GameTest {
 protected:
  FlyItemTest() { UseSave("lessons_done"); }

  void StartWithDoll(ItemConf::rowIds doll, int level = 0) {
    Item::GetItem(doll).SetIsEquipped(true);
    Item::GetItem(doll).SetEnchantLevel(level);
    Start("OvletScene");
  }

  /// The picture that flies when the draws fall so.
  std::string_view Draw(std::initializer_list<double> shares) {
    // The draws must be queued first, because generating the item takes them at once. Extra shares
    // serve the redraws, when the first pick is not allowed.
    for (const double share : shares) game.dice.Force(share);
    FlyItemController::Instance->Generate_FlyItem();
    return Picture().SpriteName();
  }

  void AwaitItem() {
    // Gives up after 150 steps without failing, so the caller has to check what flies.
    for (int step = 0; step < 150 && !inspect::ReachablePoint("fly_item_ui_item_"); ++step) game.Step();
  }

  static Sprite& Picture() { return FlyItemController::Instance->fly_item_ui_item_->Owner().Get<Sprite>(); }
};

TEST_F(FlyItemTest, ADollTakesItsShareFromTheEmptyDraw) {
  // Weights stand in the order nothing, missile, gold game, gift, and add up to 100. The first row
  // has a doll that does not touch them. A flying gift doll at level 1 moves 5.5 from nothing to
  // gift, leaving 14.5. Extreme levels are held within bounds: the gold doll adds 10 at level 0
  // and no more than 15 at INT_MAX.
  const struct {
    ItemConf::rowIds doll;
    int level;
    std::vector<float> weights;
  } cases[] = {
      {ItemConf::ID_GoldGameGem, 0, {20, 40, 40, 0}},   {ItemConf::ID_FlyingGift, 1, {14.5f, 40, 40, 5.5f}},
      {ItemConf::ID_FlyingMissile, 10, {5, 55, 40, 0}}, {ItemConf::ID_FlyGold, 0, {10, 40, 50, 0}},
      {ItemConf::ID_FlyGold, INT_MAX, {5, 40, 55, 0}},  {ItemConf::ID_FlyingMissile, INT_MIN, {10, 50, 40, 0}},
  };
  for (const auto& [doll, level, expected] : cases) {
    StartWithDoll(doll, level);
    std::vector<float> weights;
    for (const FlyItem& row : FlyItemController::Instance->itemAppliedFlyItems()) weights.push_back(row.chance_);
    EXPECT_EQ(weights, expected) << ItemConf::NameOf(doll) << " at level " << level;
  }
}

TEST_F(FlyItemTest, AnEggHasFiveGoldCatches) {
  Start("OvletScene");
  game.Wait(1.5);
  for (int played = 0; played < 5; ++played) {
    // On the plain weights of 20, 40 and 40, a draw of 0.8 lies beyond 60 and so picks the gold
    // game, while 0.4 picks the missile.
    game.dice.Force(0.8);
    AwaitItem();
    ASSERT_EQ(Picture().SpriteName(), "flying_item_gold_game");
    Tap("fly_item_ui_item_");
    // The hit bar comes back when the gold game is over, and only then can the next round begin.
    for (int step = 0; step < 900 && !inspect::IsShown("hitBar"); ++step) game.Step();
  }
  // Both draws of 0.8 pick the gold game, which is used up after five catches, so the third draw
  // decides.
  EXPECT_EQ(Draw({0.8, 0.8, 0.4}), "flying_item_missile");
}

TEST_F(FlyItemTest, ALaunchReplacesTheFlightUnderWay) {
  Start("OvletScene");
  FlyItemController::Instance->Gen(FlyItemType::missile);
  FlyItemController::Instance->Gen(FlyItemType::gift);
  game.Wait(0.3);
  // The expected x is 4.45 - 2.2 = 2.25, the way of one flight. A first flight still moving the
  // picture would put it elsewhere.
  EXPECT_THAT(Picture().Owner().Position(), IsAt(4.45 - 11 * 0.2, 1.85));
}

TEST_F(FlyItemTest, TwoRequestsBringOneDrawAndABrokenEggNone) {
  // Starts above zero so that the reset by the broken egg shows further down.
  FlyItemController::giftGenCount = 1;
  Start("OvletScene");
  game.Wait(1.5);
  FlyItemController::Instance->Wait_And_GenerateFlyItem();
  // The first draw brings the missile. The second would bring the gold game, so a changed picture
  // would betray a second draw.
  game.dice.Force(0.4);
  game.dice.Force(0.8);
  AwaitItem();
  // Holds the missile in place, so that its flight cannot end and bring a new item by itself.
  FlyItemController::Instance->Stop_MoveFlyItem();
  game.Wait(3);
  EXPECT_EQ(Picture().SpriteName(), "flying_item_missile");

  FlyItemController::Instance->Wait_And_GenerateFlyItem();
  // The egg breaks while a request is still waiting, which must cancel it.
  Egg::Instance->SetCurrHp(0);
  EXPECT_EQ(FlyItemController::giftGenCount, 0);
  game.Wait(2.5);
  EXPECT_FALSE(Picture().Owner().IsShown());
}

/// No video is ever ready, so these tests take the steps that an advertising service would.
class FlyGiftTest : public FlyItemTest {
 protected:
  /// Leaves the chain of flying items at a halt, as a caught gift does when a video is ready.
  void Offer(FlyGiftType type) {
    StartWithDoll(ItemConf::ID_FlyingGift);
    FlyGiftController::Instance->SetGiftManually(type);
    FlyGiftController::Instance->On_FlyGiftClick({});
    // With no video ready, the click itself brings the next item, here a missile. It is hidden
    // below, so that an item seen later can only come from the end of the offer.
    game.dice.Force(0.4);
    game.Wait(2.1);
    FlyItemController::Instance->Hide_FlyItemUIItem();
    FlyGiftController::Instance->OfferGift();
    game.Wait(0.6);
  }

  bool NextItemFliesWithin(double seconds) {
    // A draw of 0.4 picks the missile, so no second gift gets in the way.
    game.dice.Force(0.4);
    game.Wait(seconds);
    return Picture().Owner().IsShown();
  }
};

TEST_F(FlyGiftTest, AWatchedVideoPaysTheOfferedGiftOnce) {
  const struct {
    FlyGiftType type;
    const char* key;
    int amount;
    const char* text;
  } cases[] = {
      {FlyGiftType::gold, "gold", 30000, "30,000"},
      {FlyGiftType::digest_potion, "digest_potion_count", 10, "10"},
      {FlyGiftType::evo_fruit, "evo_potion_count", 5, "5"},
      {FlyGiftType::enchant_stone, "enchant_stone_count", 20, "20"},
      {FlyGiftType::gem, "gem", 3, "3"},
  };
  for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::Korean}) {
    game.device.language = language;
    for (const auto& [type, key, amount, text] : cases) {
      SCOPED_TRACE(key);
      const int id = static_cast<int>(type);
      const int before = Pref(key);
      Offer(type);
      EXPECT_TRUE(inspect::ShowsText(Format(pvLang::Get(Format("FLY_GIFT_{0}_DESC", id)), text)));
      EXPECT_TRUE(inspect::ShowsText("30000G"));
      // Gift types count from 1, their pictures from 0.
      EXPECT_EQ(inspect::ShownObjects(Format("giftImgs[{0}]", id - 1)).size(), 1u);
      Tap("showAdBtn");
      EXPECT_FALSE(inspect::IsShown("showAdBtn"));
      EXPECT_EQ(Pref(key), before);

      FlyGiftController::Instance->On_VidloAd_PlayDone();
      // The second report of the same video must not pay again.
      FlyGiftController::Instance->On_VidloAd_PlayDone();
      EXPECT_EQ(Pref(key), before + amount);
      EXPECT_TRUE(inspect::ShowsText(Format(pvLang::Get(Format("FLY_GIFT_{0}_RESULT_DESC", id)), text)));
      EXPECT_TRUE(NextItemFliesWithin(3.6));
      EXPECT_FALSE(inspect::IsShown("rootWin"));
    }
  }
  // With the gift doll on, 0.99 falls in the gift's share at the top end. The egg has had its
  // gift, so 0.8 is drawn next.
  EXPECT_EQ(Draw({0.99, 0.8}), "flying_item_gold_game") << "a second gift flew for the same egg";
}

TEST_F(FlyGiftTest, EveryRefusalPaysNothingAndBringsTheNextItem) {
  const std::function<void()> refusals[] = {
      [&] { Tap("closeBtn"); },
      [&] {
        game.Tap({0, -5.5f});
      },
      [&] { game.Press(Key::Back); },
      [&] {
        // The device stays offline for the rest of the test, so this refusal has to be the last
        // one.
        game.device.online = false;
        Tap("showAdBtn");
        EXPECT_TRUE(inspect::ShowsText("Network Fail"));
        game.Wait(0.3);
        Tap("yesBtn");
      },
  };
  for (const auto& refuse : refusals) {
    Offer(FlyGiftType::gem);
    refuse();
    EXPECT_FALSE(inspect::IsShown("showAdBtn"));
    EXPECT_TRUE(NextItemFliesWithin(2.1));
  }
  EXPECT_EQ(Pref("gem"), 0);
}

TEST_F(FlyGiftTest, AForcedGiftHoldsForOneCatch) {
  Offer(FlyGiftType::gold);
  // The offer above has used up the forced gold gift, so this draw chooses the next gift and lands
  // on the gem.
  game.dice.Force(0.9);
  FlyGiftController::Instance->On_FlyGiftClick({});
  FlyGiftController::Instance->OfferGift();
  EXPECT_TRUE(inspect::ShowsText("Gem x3"));
}

}  // namespace
}  // namespace ovlet
