/*
 * Checks the advertising parts in a game where no ad is ever ready: skip counting, the order of
 * setup and the panel for other apps.
 */
#include "text/pvLang.h"
#include "uikit/Widgets.h"
#include "uikit/pvMoreAd.h"
#include "uikit/pvSkippableInterstitialAd.h"
#include "uikit/pvVidloAdManager.h"

namespace ovlet {
namespace {

using testing::ElementsAre;
using AdvertisingTest = EngineTest;

TEST_F(AdvertisingTest, ZonesShareTheirSkipsAndNoAdIsEverReady) {
  std::vector<bool> answers;
  for (const char* zone : {"DEFAULT", "OVLET", "DEFAULT", "DEFAULT", "OVLET", "DEFAULT"}) {
    pvSkippableInterstitialAd::Setup();
    answers.push_back(pvSkippableInterstitialAd::SkipOrShow(zone));
    EXPECT_FALSE(pvSkippableInterstitialAd::CanShowAd(zone));
  }
  // The answer turns at the fifth call. That is only the second one for "OVLET", so both zones
  // count together, and the repeated setup does not reset the count.
  EXPECT_THAT(answers, ElementsAre(false, false, false, false, true, true));

  EXPECT_FALSE(pvVidloAdManager::IsReady());
  pvVidloAdManager::Setup();
  EXPECT_FALSE(pvVidloAdManager::IsReady());
  // Only the question asked before the setup logs an error.
  EXPECT_THAT(log.errors, ElementsAre("Please call 'Init()' first."));
}

TEST_F(AdvertisingTest, ThePanelOpensTheLinkOfTheAppItShows) {
  auto& panel = Make<pvMoreAd>([](pvMoreAd& it) {
    // Hidden at first, so that each showing below picks an app anew.
    it.Owner().Hide();
    it.appName = AddText(it.Owner());
    it.appDesc = AddText(it.Owner());
    it.appImage = AddBlock(it.Owner());
    it.button = AddBareButton(it.Owner());
    it.appInformations = {{"MON1", "GREET1", "first", "white"}, {"MON2", "GREET2", "second", "white"}};
  });
  // A draw of 1 picks the last app and 0 the first, so the links open in reverse order.
  for (const double draw : {1, 0}) {
    game.dice.Force(draw);
    panel.Owner().Show();
    game.Tap({});
    panel.Owner().Hide();
  }
  EXPECT_EQ(panel.appName->Text(), pvLang::Get("MON1"));
  EXPECT_THAT(game.device.openedLinks, ElementsAre("second", "first"));
}

}  // namespace
}  // namespace ovlet
