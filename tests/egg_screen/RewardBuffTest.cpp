/*
 * Follows a timed reward buff from its saved start time to the chances it changes. GiveBuff stores
 * a time and a buff id; the scene takes them up when it starts or a new egg begins, shifts the
 * weights in the reward manager and shows an icon. A broken egg or the end of the time takes the
 * shift back. The clock is the test's own, so waiting uses up the buff.
 */
#include "egg_screen/Egg.h"
#include "egg_screen/OvletRewardManager.h"
#include "egg_screen/OvletScene.h"
#include "egg_screen/reward_buff/Config.h"
#include "egg_screen/reward_buff/DB.h"
#include "engine/Sprite.h"
#include "support/GameTest.h"

namespace ovlet::OvletRewardBuff {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class RewardBuffTest : public GameTest {
 protected:
  RewardBuffTest() {
    UseSave("cleared_1");
    game.preferences.SetInt("is_stage_2_open_gift_get", 1);
  }

  void GiveBuff(int buffId, std::chrono::seconds left) {
    // A buff lasts 15 minutes, so one with 5 minutes left began 10 minutes ago.
    DB::Write_BuffApplyDateTime(game.device.Now() - 15min + left);
    DB::Write_CurrBuffId(buffId);
  }

  /// Of a rare, a legend and a missile.
  static std::vector<float> Chances() {
    std::vector<float> chances;
    for (const auto row : {OvletRewardConf::ID_RareMon, OvletRewardConf::ID_LegendMon, OvletRewardConf::ID_Missile})
      chances.push_back(OvletRewardManager::GetReward(row)->Chance());
    return chances;
  }

  bool Blinks(std::string_view iconName) {
    const Ref sprite(inspect::ShownObjects(iconName).at(0)->Get<Sprite>());
    // An icon that does not blink costs a full second of the buff's time.
    for (int step = 0; step < 60 && sprite->visible; ++step) game.Step();
    return !sprite->visible;
  }
};

TEST_F(RewardBuffTest, LegendBuffNeedsAClearedStageAndRareBuffDoesNot) {
  GiveBuff(Config::ID_LEGEND_BUFF, 5min);
  Start("OvletScene", 2);
  EXPECT_THAT(Chances(), ElementsAre(6, 1, 11));
  EXPECT_FALSE(inspect::IsShown("_currBuffIcon"));

  GiveBuff(Config::ID_RARE_BUFF, 5min);
  Start("OvletScene", 2);
  EXPECT_THAT(Chances(), ElementsAre(11, 1, 6));
  EXPECT_TRUE(inspect::IsShown("_currBuffIcon"));
}

TEST_F(RewardBuffTest, TiltsTheEggInPlayAndBlinksBeforeItEnds) {
  Start("OvletScene", 1);
  GiveBuff(Config::ID_LEGEND_BUFF, 65s);
  // Enchant stones without the buff, a legend with it.
  for (int draw = 0; draw < 8; ++draw) game.dice.Force(0.62);
  // In the plain table 62 lies between 59 and 68, the stones. Five more for the legend stretch its
  // range to 58 up to 64, which takes the draw in.
  OvletScene::Instance->NewGame();
  EXPECT_THAT(Chances(), ElementsAre(6, 6, 6));
  EXPECT_FALSE(Blinks("_currBuffIcon"));
  // Of 65 s, one was spent watching and four pass here, so the icon must blink with about 60 left.
  game.Wait(4);
  EXPECT_TRUE(Blinks("_currBuffIcon"));

  game.Wait(61);
  EXPECT_THAT(Chances(), ElementsAre(6, 1, 11));
  EXPECT_FALSE(inspect::IsShown("_currBuffIcon"));
  EXPECT_EQ(DB::Read_CurrBuffId(), Config::ID_NO_BUFF);
  // The egg keeps the reward drawn under the buff although the buff has ended.
  EXPECT_TRUE(OvletRewardManager::PickedReward().Is(OvletRewardConf::ID_LegendMon));
}

TEST_F(RewardBuffTest, RestsFromABreakUntilTheNextEggWhileItsTimeRunsOn) {
  GiveBuff(Config::ID_RARE_BUFF, 5min);
  Start("OvletScene", 1);
  Egg::Instance->ApplyDamage(Egg::Instance->FullHp());
  EXPECT_THAT(Chances(), ElementsAre(6, 1, 11));
  EXPECT_FALSE(inspect::IsShown("_currBuffIcon"));

  // The time runs on while the buff rests: 5 minutes less this one, and less the few steps around
  // it, show as 03:59.
  game.Wait(60);
  OvletScene::Instance->NewGame();
  EXPECT_THAT(Chances(), ElementsAre(11, 1, 6));
  EXPECT_TRUE(inspect::ShowsText("03:59"));
}

TEST_F(RewardBuffTest, KeepsThreeTimesAndCountsThemByTheCalendarDay) {
  game.device.start += 11h + 55min;
  // Four times are written from the oldest to the newest, and the first, 20:55, drops out.
  for (const auto ago : {3h, 2h, 1h, 0h}) DB::Write_BuffApplyDateTime(game.device.Now() - ago);
  DB::Write_CurrBuffId(Config::ID_LEGEND_BUFF);
  EXPECT_EQ(game.preferences.GetString("ovlet_reward_buff_apply_datetimes"),
            "2026/01/15 21:55:00,2026/01/15 22:55:00,2026/01/15 23:55:00");
  EXPECT_EQ(DB::Get_TodayRemainBuffCount(), 0);

  // It is now 00:01 on the next day, so all three uses are free again. The last buff is 6 minutes
  // old and keeps 9 of its 15.
  game.device.start += 6min;
  EXPECT_EQ(DB::Get_TodayRemainBuffCount(), 3);
  EXPECT_EQ(DB::Get_RemainBuffSecond(), 9 * 60);
}

}  // namespace
}  // namespace ovlet::OvletRewardBuff
