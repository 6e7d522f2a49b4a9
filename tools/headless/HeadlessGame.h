#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "platform/Assets.h"
#include "platform/StandardCodecs.h"

namespace ovlet {

/// A device whose clock follows game time, and can be moved besides.
class ScriptedDevice final : public Device {
 public:
  static constexpr DateTime DEFAULT_START =
      std::chrono::local_days(std::chrono::year(2026) / 1 / 15) + std::chrono::hours(12);

  SystemLanguage language = SystemLanguage::English;
  NumberMarks marks;
  /// What the clock showed when the game started.
  DateTime start = DEFAULT_START;
  bool online = true;
  std::filesystem::path configFolder;
  std::vector<std::string> openedLinks;
  bool quitRequested = false;

  SystemLanguage Language() const override { return language; }
  NumberMarks Marks() const override { return marks; }
  DateTime Now() const override;
  bool IsInternetReachable() const override { return online; }
  std::filesystem::path ConfigFolder() const override { return configFolder; }
  void OpenLink(std::string_view url) override { openedLinks.emplace_back(url); }
  void Quit() override { quitRequested = true; }
};

/// Notes what would be heard.
class RecordingAudio final : public Audio {
 public:
  struct Started {
    /// Without the folder: "button".
    std::string name;
    float volume;
    bool isMusic;
  };

  explicit RecordingAudio(const Assets& assets) : assets_(assets) {}

  /// The latest clips, oldest first.
  std::deque<Started> started;
  /// Empty while no music plays.
  std::string music;
  bool musicLoops = false;
  float musicVolume = 1;

  int CountOf(std::string_view name) const;

  bool Load(std::string_view path) override;
  void PlayEffect(std::string_view path, float volume) override { Note(path, volume, false); }
  void PlayMusic(std::string_view path, bool loop) override;
  void StopMusic() override { music.clear(); }
  bool IsMusicPlaying() const override { return !music.empty(); }
  void SetMusicVolume(float volume) override { musicVolume = volume; }

 private:
  void Note(std::string_view path, float volume, bool isMusic);

  const Assets& assets_;
};

/// A save that lasts as long as the object.
class MemoryStorage final : public PreferenceStorage {
 public:
  StringMap<PreferenceValue> saved;
  int commitCount = 0;

  StringMap<PreferenceValue> ReadAll() override { return saved; }
  void Commit(std::span<const Change> changes) override;
};

/// Seeded dice that can be loaded.
class ScriptedDice final : public RandomSource {
 public:
  explicit ScriptedDice(std::uint32_t seed) : seeded_(seed) {}

  /// The next draw falls at this share of its range: 0 is the lowest value and 1 the highest.
  void Force(double share) { forced_.push_back(static_cast<std::uint32_t>(share * 4294967295.0)); }
  std::uint32_t NextBits() override;

 private:
  SeededRandom seeded_;
  std::deque<std::uint32_t> forced_;
};

/// The real engine with the real assets, but no window, loudspeaker or wall clock: what the playtest
/// driver, the benchmark and the tests run on. Touches and keys enter where the platform's do.
class HeadlessGame {
 public:
  /// `storage` must outlive the game.
  explicit HeadlessGame(PreferenceStorage& storage, std::uint32_t seed = 1);
  ~HeadlessGame();

  void Step(int count = 1);
  void Wait(double seconds);

  /// Press, three steps, release, three steps.
  void Tap(Vec2 at, int finger = 0);
  /// Back and forth around `at`, fast enough to count as rubbing, then lifts.
  void Rub(Vec2 at, double seconds, int finger = 0);
  /// Presses, moves in a straight line, and lifts.
  void Drag(Vec2 from, Vec2 to, double seconds, int finger = 0);
  /// Then three steps.
  void Press(Key key);

  /// Takes the frame that a window of this size would show.
  void SaveScreenshot(const std::filesystem::path& file, int width, int height);

  /// Called after every step.
  Callback afterStep;

  const Assets assets;
  ScriptedDevice device;
  Preferences preferences;
  RecordingAudio audio{assets};
  ScriptedDice dice;
  const StandardCodecs codecs;
  Engine engine{{device, preferences, audio, dice, codecs, assets.font, assets.pictures}};
};

}  // namespace ovlet
