/*
 * Forces the dice to fixed shares and checks by address which element the weighted pick returns.
 */
#include "data/RandomItemPicker.h"
#include "support/EngineTest.h"

namespace ovlet {
namespace {

using RandomItemPickerTest = EngineTest;

struct Prize {
  float chance_;
};

TEST_F(RandomItemPickerTest, ABoundaryGoesToTheLaterElementAndTheVeryEndToTheFirst) {
  struct Case {
    std::vector<Prize> prizes;
    double share;
    std::size_t picked;
    bool logged;
  };
  // Chances of 40, 40 and 20 end at 0.4, 0.8 and 1. A share of 1 lies past the last end, and
  // chances that are all 0 leave nothing to hit; both fall back to the first element with an
  // error.
  const Case cases[] = {
      {{{40}, {40}, {20}}, 0, 0, false},   {{{40}, {40}, {20}}, 0.3999, 0, false},
      {{{40}, {40}, {20}}, 0.4, 1, false}, {{{40}, {40}, {20}}, 0.9999, 2, false},
      {{{40}, {40}, {20}}, 1, 0, true},    {{{0}, {5}}, 0, 1, false},
      {{{0}, {0}}, 0.5, 0, true},
  };
  for (const auto& [prizes, share, picked, logged] : cases) {
    game.dice.Force(share);
    EXPECT_EQ(&RandomItemPicker::Pick(prizes), &prizes[picked]) << share;
    EXPECT_EQ(!std::exchange(log.errors, {}).empty(), logged) << share;
  }
}

}  // namespace
}  // namespace ovlet
