/*
 * Plays the coin-catching game and the bomb game of the egg screen on a simulated clock, steering
 * chance by queued dice draws that are taken in order. A chasing, rubbing or held finger does the
 * catching, and the outcome is read from the saved counts, the sounds started and the objects
 * shown. Equipment goes on before the screen starts, and draws for coins are queued only once the
 * game has begun.
 */
#include <climits>

#include "data/Item.h"
#include "egg_screen/OvletScene.h"
#include "engine/Time.h"
#include "headless/Chase.h"
#include "side_games/bomb_gold_game/GameManager.h"
#include "side_games/gold_game/GoldGameController.h"
#include "support/GameTest.h"
#include "uikit/pvDialog.h"

namespace ovlet {
namespace {

using BombGoldGame::Config;
using BombGoldGame::GameManager;

// Draws that pick a coin from the base table.
constexpr double GOLD = 0.1;
constexpr double SILVER = 0.5;
constexpr double BRONZE = 0.9;

class GoldGameTest : public GameTest {
 protected:
  GoldGameTest() { UseSave("lessons_done"); }

  static void Equip(ItemConf::rowIds rowId, int level = 0) {
    Item::GetItem(rowId).SetIsEquipped(true);
    Item::GetItem(rowId).SetEnchantLevel(level);
  }

  /// The shortest game, up to its first coin. `gemDraw` is from 0 to 1.
  void Begin(double gemDraw = 1) {
    // The start of a game takes two draws in this order, its length and then its gem. Coin draws
    // queued earlier would be used up here.
    game.dice.Force(0);
    game.dice.Force(gemDraw);
    GoldGameController::Instance->PlayGame({});
    game.Wait(1.45);
  }

  /// A perfect game of 26 coins, up to its result. Returns the gold that it has paid.
  int PlayPerfectly(int golds, int silvers) {
    // Gold carries over from one game to the next, so only the difference counts.
    const int before = Pref("gold");
    Begin();
    // Each coin takes two draws, its kind and then its place. With one gold and four silvers, coin
    // 0 is gold, coins 1 to 4 are silver and the other 21 are bronze.
    for (int i = 0; i < 26; ++i) {
      game.dice.Force(i < golds ? GOLD : i < golds + silvers ? SILVER : BRONZE);
      game.dice.Force(0.5);  // Where it is parked once caught, which is before the next one falls.
    }
    Chase(game, "drop", 3.8);
    return Pref("gold") - before;
  }

  static int Stars() {
    return std::ranges::count_if(GoldGameController::Instance->result_box_stars,
                                 [](const Ref<Object>& star) { return star->IsShown(); });
  }
};

TEST_F(GoldGameTest, BonusesAndStarsFollowTheScore) {
  Equip(ItemConf::ID_GoldScore);
  Start("OvletScene");
  // Gold counts 10, silver 5 and bronze 1, so the second case scores 10 + 20 + 21 = 51. The
  // perfect bonus is a tenth rounded down, here 5. The glove bonus is half the score, with a half
  // going to the even number: 25.5 gives 26, but 46.5 gives 46.
  const struct {
    int golds, silvers, score, perfectBonus, gloveBonus, stars;
  } cases[] = {{0, 6, 50, 5, 25, 1}, {1, 4, 51, 5, 26, 3}, {5, 6, 95, 9, 48, 3}, {7, 1, 93, 9, 46, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.score);
    EXPECT_EQ(PlayPerfectly(c.golds, c.silvers), c.score + c.perfectBonus + c.gloveBonus);
    EXPECT_EQ(Stars(), c.stars);
    game.Wait(3);
  }
  EXPECT_EQ(GoldGameController::Instance->play_count_(), 4);
  OvletScene::Instance->NewGame();
  EXPECT_EQ(GoldGameController::Instance->play_count_(), 0);
}

TEST_F(GoldGameTest, TheTimeDollAddsCoinsButNoSaveMakesTheGameEndless) {
  // A game without the doll has 26 coins. Level 0 adds 5, and even the largest level adds no more
  // than 15.
  for (const auto& [level, coins] : {std::pair{0, 31}, {INT_MAX, 41}}) {
    Equip(ItemConf::ID_GoldGameTime, level);
    Start("OvletScene");
    // Without this, the second round would count the catches of the first as well.
    game.audio.started.clear();
    Begin();
    Chase(game, "drop", 5.5);
    EXPECT_EQ(game.audio.CountOf("gold_catch_sound"), coins);
    EXPECT_TRUE(inspect::IsShown("resultBoxRoot"));
  }
}

TEST_F(GoldGameTest, TheGoldDollTurnsBronzeIntoGold) {
  Equip(ItemConf::ID_GoldGameGold);
  Start("OvletScene");
  using enum GoldGameConfig::GoldType;
  // The draws lie on both sides of each limit: gold ends between 0.47 and 0.49, silver between
  // 0.80 and 0.82.
  for (const auto& [draw, type] : {std::pair{0.47, gold}, {0.49, silver}, {0.80, silver}, {0.82, bronze}}) {
    game.dice.Force(draw);
    EXPECT_EQ(GoldGameConfig::Pick_RandomGold().gold_type_, type) << draw;
  }
}

TEST_F(GoldGameTest, TheGemDollBringsAGemThatSpoilsThePerfectClearWhenMissed) {
  Equip(ItemConf::ID_GoldGameGem);
  Start("OvletScene");
  // Moved 20 units aside, the gem falls where the finger does not catch it, while all 26 coins are
  // still caught.
  GoldGameController::Instance->dropGem->Owner().Translate({20, 0});
  Begin(0.065);
  Chase(game, "drop", 3.8);
  EXPECT_EQ(game.audio.CountOf("gold_catch_sound"), 26);
  EXPECT_TRUE(inspect::IsShown("resultBoxRoot"));
  EXPECT_FALSE(inspect::IsShown("perfectClearMsg"));
}

TEST_F(GoldGameTest, AnOpenWindowKeepsTheFingerOffTheCoins) {
  Start("OvletScene");
  Begin();
  pvDialog::ShowOk("", "");
  game.Rub({0, 4}, 3.8);
  EXPECT_EQ(Pref("gold"), 0);
  // A game without a single catch still shows one star.
  EXPECT_EQ(Stars(), 1);
}

class BombGameTest : public GameTest {
 protected:
  void Begin() {
    UseSave("lessons_done");
    UseSave("cleared_3");
    Start("OvletScene", 4);
    Tap("okButton");
  }

  static BombGoldGame::DropItemGenerator& Generator() {
    return GameManager::INSTANCE->Owner().Get<BombGoldGame::DropItemGenerator>();
  }

  /// One more item in flight, in the middle of the screen.
  static void Plant(int itemId) {
    auto& item = BombGoldGame::DropItem::InstantiateDropItem(itemId);
    Generator().DroppingItemListTable[itemId].emplace_back(item);
  }
};

TEST_F(BombGameTest, OpensOnlyStagesFourAndSevenWhileNoneOfTheirMonstersIsCaught) {
  for (int stage = 1; stage <= 8; ++stage) EXPECT_EQ(GameManager::CanPlay(stage), stage == 4 || stage == 7) << stage;
  UseSave("cleared_4");
  EXPECT_FALSE(GameManager::CanPlay(4));
}

TEST_F(BombGameTest, AHeldFingerIsPaidOnceForEachCoinAndNotForOneUnderABomb) {
  Begin();
  // Clears the air of generated items, so that gold can come only from the planted coins.
  Generator().StopGen();
  Generator().HideAllDroppingItems();
  for (const int id : Config::COIN_IDS) Plant(id);
  pvDialog::ShowOk("", "");
  game.Tap({0, 0});
  EXPECT_EQ(Pref("gold"), 0);
  game.Press(Key::Back);

  // The finger stays down from here on. Each further step touches the same spot again, yet the
  // three coins pay just once.
  game.engine.input.FingerDown(0, {0, 0});
  game.Step(5);
  EXPECT_EQ(Pref("gold"), 40 + 20 + 4);
  Plant(Config::ID_COINGOLD);
  Plant(Config::ID_BOMB);
  game.Wait(1.1);
  EXPECT_EQ(Pref("gold"), 64);
  EXPECT_TRUE(inspect::ShowsText("64G"));
}

TEST_F(BombGameTest, ABombInTheTailEndsTheGameOnceAsAFailure) {
  Begin();
  const auto gifts = [&] {
    return Pref("digest_potion_count") + Pref("enchant_stone_count") + Pref("evo_potion_count") + Pref("gem");
  };
  while (gifts() < 18 && Time::Now() < 20) Chase(game, "dropGift", 0.05);
  // The loop above chases in slices of 0.05 seconds to stop close to the last gift, and its clock
  // limit ends it if the gifts never come. This check tells the two endings apart.
  ASSERT_EQ(gifts(), 18);
  // All gifts are in hand but the game still runs, so the bomb must bring the failure alone,
  // without a clear result beside it.
  Plant(Config::ID_BOMB);
  game.Tap({0, 0});
  game.Wait(3);
  EXPECT_EQ(game.audio.CountOf("fail"), 1);
  EXPECT_EQ(game.audio.CountOf("gold_catch_clear"), 0);
  EXPECT_EQ(inspect::ShownObjects("okButton").size(), 1u);
}

}  // namespace
}  // namespace ovlet
