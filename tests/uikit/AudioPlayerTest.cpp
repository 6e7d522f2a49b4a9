/*
 * The player is driven through its single instance, and the simulated audio device records what
 * was started, at what volume, and which music is on. Sounds must be loaded before they can play,
 * and the volumes pass through pvDB.
 */
#include <limits>

#include "data/pvDB.h"
#include "support/EngineTest.h"
#include "uikit/pvAudioPlayer.h"

namespace ovlet {
namespace {

using testing::ElementsAre;

class AudioPlayerTest : public EngineTest {
 protected:
  static pvAudioPlayer& Player() { return pvAudioPlayer::instance(); }
};

TEST_F(AudioPlayerTest, OnlyLoadedSoundsPlay) {
  Player().Play("button");
  Player().Load("no_such_sound");
  EXPECT_THAT(log.errors,
              ElementsAre("pvAudioPlayer>> Can't find audioClip(Audio/button) from cache. Please 'Load' first.",
                          "pvAudioPlayer>> Can't find audioClip. path=Resources/Audio/no_such_sound"));

  Player().Load("button", true);
  // Loading again with false does not take away the protection that true gave, so the button sound
  // survives the clearing and the coin does not.
  Player().Load("button", false);
  Player().Load("coin", false);
  Player().ClearAudioCache();
  Player().Play("button");
  Player().Play("coin");
  EXPECT_EQ(game.audio.CountOf("button"), 1);
  EXPECT_EQ(game.audio.CountOf("coin"), 0);
}

TEST_F(AudioPlayerTest, TheSwitchSilencesEverythingAndBringsTheMusicBack) {
  Player().Load("coin");
  Player().Load("bgm_shop");
  Player().PlayBGM("bgm_shop", true);
  Player().Set_sound_on_(false);
  Player().Play("coin");
  // Music asked for while the switch is off is not remembered, so the shop music is what returns.
  Player().PlayBGM("coin", false);
  EXPECT_EQ(game.audio.music, "");
  EXPECT_EQ(game.audio.CountOf("coin"), 0);
  EXPECT_TRUE(log.errors.empty());

  Player().Set_sound_on_(true);
  EXPECT_EQ(game.audio.music, "bgm_shop");
  EXPECT_TRUE(game.audio.musicLoops);
  Player().ClearBGM();
  Player().ReplayBGM();
  EXPECT_EQ(game.audio.music, "");
}

TEST_F(AudioPlayerTest, VolumesComeFromTheSaveAndGoBackToIt) {
  pvDB::Write("audio_player_music_volume", 0.3f);
  pvDB::Write("audio_player_sound_volume", 0.6f);
  Player().Load("coin");
  Player().PlayBGM("coin", false);
  Player().Play("coin");
  EXPECT_EQ(game.audio.started[0].volume, 0.3f);
  EXPECT_EQ(game.audio.started[1].volume, 0.6f);

  Player().SetMusicVolume(0.1f);
  // A volume below the range is saved as 0. The 1 passed to ReadFloat is only the fallback, so
  // reading 0 proves the write.
  Player().SetSoundVolume(-2);
  EXPECT_EQ(game.audio.musicVolume, 0.1f);
  EXPECT_EQ(pvDB::ReadFloat("audio_player_music_volume", 1), 0.1f);
  EXPECT_EQ(pvDB::ReadFloat("audio_player_sound_volume", 1), 0);
}

TEST_F(AudioPlayerTest, NonsenseVolumesInTheSaveAreHarmless) {
  // NaN is false in every ordered comparison, so an ordinary range check can let it through.
  pvDB::Write("audio_player_music_volume", std::numeric_limits<float>::quiet_NaN());
  pvDB::Write("audio_player_sound_volume", 1e30f);
  EXPECT_EQ(Player().musicVolume(), 1);
  EXPECT_EQ(Player().soundVolume(), 1);
}

TEST_F(AudioPlayerTest, ARepeatedSoundKeepsItsBeatThroughAScreenChange) {
  Player().Load("coin");
  Player().Play("coin", 3, 0.2f, 0.5f);
  LoadScreen("Next");
  std::vector<std::int64_t> steps;
  game.afterStep = [&] {
    if (game.audio.started.size() > steps.size()) steps.push_back(game.engine.StepCount());
  };
  game.Wait(2);
  // At sixty steps a second, the 0.5 s delay ends at step 30, and the 0.2 s gap adds 12 steps each
  // time.
  EXPECT_THAT(steps, ElementsAre(30, 42, 54));
}

}  // namespace
}  // namespace ovlet
