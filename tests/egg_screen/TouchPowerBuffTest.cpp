/*
 * Checks when a touch power buff can be switched on and when no charges are handed out, with the
 * stage number set by hand instead of by a running scene.
 */
#include "egg_screen/OvletScene.h"
#include "egg_screen/touch_power_buff/TouchPowerBuffManager.h"
#include "support/GameTest.h"

namespace ovlet {
namespace {

using TouchPowerBuffTest = GameTest;

TEST_F(TouchPowerBuffTest, NeedsAChargeAndTheStageBeforeCleared) {
  UseSave("cleared_1");
  auto& buff = Make<TouchPowerBuffManager>();
  const struct {
    int stageId;
    int charges;
    bool isOn;
  } cases[] = {{1, 5, false}, {2, 1, true}, {2, 0, false}, {2, -3, false}, {3, 5, false}};
  // With this save stage 2 needs at least one charge, and 0 and -3 are refused. Five charges do
  // not help on stages 1 and 3.
  for (const auto& [stageId, charges, isOn] : cases) {
    OvletScene::STAGE_ID = stageId;
    TouchPowerBuffManager::WriteRemainBuffCount(stageId, charges);
    EXPECT_EQ(buff.CanBuffOn(), isOn) << charges << " charges on stage " << stageId;
  }
}

TEST_F(TouchPowerBuffTest, TheLastStageGrantsNothing) {
  OvletScene::STAGE_ID = 8;
  Make<TouchPowerBuffManager>([](auto& buff) { buff.giveBuffCount = 5; }).IfNotGiveThenGiveBuff();
  // The storage must stay empty: neither charges nor a mark that they were given may be saved.
  EXPECT_THAT(storage.saved, testing::IsEmpty());
}

}  // namespace
}  // namespace ovlet
