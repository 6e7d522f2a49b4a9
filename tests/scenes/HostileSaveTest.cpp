/*
 * Fills the save with values that the game would never write and then handles every screen at
 * random, expecting no fault or exception. One test puts the same bad value under every key, the
 * other scatters bad values over a finished game. In both, the preferences are spoiled after the
 * save is loaded and before the first screen starts. The test parameter seeds the dice, so a
 * failing run can be repeated.
 */
#include <climits>
#include <limits>

#include "playtest/Monkey.h"
#include "support/GameTest.h"
#include "text/Format.h"

namespace ovlet {
namespace {

/// Every key that the game reads.
std::vector<std::string> AllKeys() {
  std::vector<std::string> keys = {"gold",
                                   "gem",
                                   "enchant_stone_count",
                                   "evo_potion_count",
                                   "digest_potion_count",
                                   "missile_count",
                                   "nucleus_count",
                                   "egg_break_count",
                                   "ovlet_reward_buff_apply_datetimes",
                                   "ovlet_reward_buff_curr_buff_id",
                                   "last_attend_datetime",
                                   "is_notice_read_5.6.1",
                                   "privacy_policy_agree",
                                   "audio_player_music_volume",
                                   "audio_player_sound_volume",
                                   "is_audio_player_enabled",
                                   "do_not_show_today_DuplicatedMonsterMessage_checked_date"};
  // Adds one key per pattern for each id, both ends included: 1 to 3 with "item_slot_{0}_unlocked"
  // gives three keys.
  const auto addFamilies = [&](int first, int last, std::initializer_list<const char*> patterns) {
    for (int id = first; id <= last; ++id) {
      for (const char* pattern : patterns) keys.push_back(Format(pattern, id));
    }
  };
  addFamilies(1, 18, {"item_{0}_enchant_level", "is_item_{0}_paid", "item_{0}_buy_order"});
  addFamilies(1, 3, {"item_slot_{0}_item_id", "item_slot_{0}_unlocked"});
  // Normal monsters have the ids 1 to 80, and the second run covers 1001 to 1080.
  for (const int first : {1, 1001}) {
    addFamilies(first, first + 79,
                {"monster_capture_count_{0}", "monster_level_{0}", "monster_exp_{0}", "mon_{0}_feed_count",
                 "mon_{0}_digest_started_at"});
  }
  addFamilies(1, 8,
              {"stage_{0}_egg_hit_count", "is_stage_{0}_open_gift_get", "is_egg_evo_anim_played_stage_{0}",
               "stage_{0}_remain_touch_power_buff_count", "stage_{0}_give_buff_done",
               "is_stage_{0}_touch_power_buff_message_shown", "is_stage{0}bomb_gold_game_done"});
  return keys;
}

// Ints, floats and strings are mixed on purpose, as each lands under keys that expect another
// kind. The strings hold invalid UTF-8, a format placeholder, separators and dates that are
// extreme or impossible. The order matters to the mixture test, which favours the first entries
// and treats entry 0 specially.
const std::vector<PreferenceValue> HOSTILE_VALUES = {INT_MAX,
                                                     INT_MIN,
                                                     -1,
                                                     1e30f,
                                                     std::numeric_limits<float>::quiet_NaN(),
                                                     "\xff\xfe{0}^c\n,,",
                                                     "9999/12/31 23:59:59",
                                                     "0001/01/01 00:00:00,,2026/13/45 99:00:00"};

class HostileSaveTest : public GameTest, public testing::WithParamInterface<std::size_t> {
 protected:
  /// Whatever goes wrong on the way is a fault or an exception, and fails the test.
  void OpenAndHandleEveryScreen() {
    for (const auto& [screen, builder] : game.engine.screens) {
      SCOPED_TRACE(screen);
      Start(screen, dice.Range(1, 9));
      // Makes sure that the bad save did not lead to some other screen, or the monkey would be
      // testing the wrong one.
      ASSERT_EQ(Screens::LoadedName(), screen);
      // The monkey gets its seed from the test's dice, so its moves repeat along with everything
      // else.
      Monkey monkey(game, dice.NextBits());
      monkey.Play(600);
      monkey.FindMap();
    }
  }

  SeededRandom dice{static_cast<std::uint32_t>(GetParam())};
};

TEST_P(HostileSaveTest, OneValueUnderEveryKey) {
  UseSave("lessons_done");
  // Overwrites what the sound save has just set, so this has to follow UseSave.
  for (const std::string& key : AllKeys()) game.preferences.Set(key, HOSTILE_VALUES[GetParam()]);
  OpenAndHandleEveryScreen();
}

// Sound values among the bad ones open the doors that a wholly bad save keeps shut.
TEST_P(HostileSaveTest, AMixtureInAFinishedGame) {
  UseSave("cleared_8");
  UseSave("all_items");
  // Puts random items into the three slots, so that the screens have equipment to work with.
  for (int slot = 0; slot < 3; ++slot)
    game.preferences.Set(Format("item_slot_{0}_item_id", slot + 1), dice.Range(1, 19));
  for (const std::string& key : AllKeys()) {
    // Some draws stay among the first entries of the list. The rest range up to four times its
    // length, and a number past the end leaves the key as the save had it, so many values stay
    // sound.
    const int pick =
        dice.Range(0, 2) == 0 ? dice.Range(0, 3) : dice.Range(0, 4 * static_cast<int>(HOSTILE_VALUES.size()));
    const bool opensDoors =
        key.starts_with("is_item") || key.starts_with("item_slot") || key.starts_with("monster_capture");
    // Keys that unlock things are mostly spared: they can get nothing but entry 0, INT_MAX, and
    // that only after one more roll.
    if (pick < std::ssize(HOSTILE_VALUES) && (!opensDoors || (pick == 0 && dice.Range(0, 4) == 0)))
      game.preferences.Set(key, HOSTILE_VALUES[pick]);
  }
  OpenAndHandleEveryScreen();
}

// Each test runs once per hostile value. For the first test the parameter picks the value and
// seeds the dice; for the mixture it is a seed and nothing more.
INSTANTIATE_TEST_SUITE_P(Values, HostileSaveTest, testing::Range(std::size_t{0}, HOSTILE_VALUES.size()));

}  // namespace
}  // namespace ovlet
