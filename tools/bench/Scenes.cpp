/*
 * Measures the speed and memory use of the game on a full save, and pairs each measurement with
 * its target in the table at the end. A Rig joins a temporary save, a headless game and a software
 * renderer. The play functions drive a Rig, while TimeSteps listens on the game's afterStep
 * callback and times every step they cause. Each measurement builds a Rig of its own, so none
 * starts with what another has loaded.
 */
#include "bench/Scenes.h"

#include <fmt/core.h>
#include <malloc.h>
#include <sqlite3.h>

#include <algorithm>
#include <ctime>
#include <stdexcept>

#include "bench/Veteran.h"
#include "data/StageConfig.h"
#include "data/pvDB.h"
#include "egg_screen/Egg.h"
#include "engine/Time.h"
#include "headless/HeadlessGame.h"
#include "headless/Inspector.h"
#include "headless/TemporaryFolder.h"
#include "platform/FrameRenderer.h"
#include "platform/Owned.h"
#include "platform/SaveFile.h"
#include "platform/SoftwarePainter.h"
#include "scenes/Game.h"

namespace ovlet::bench {
namespace {

constexpr Vec2 EGG{0, -1.6f};

// Only differences between two calls mean anything, and the two clocks count from different
// origins, so `useCpuClock` must not change while something is being timed.
double Milliseconds() {
  timespec now{};
  clock_gettime(useCpuClock ? CLOCK_THREAD_CPUTIME_ID : CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double MillisecondsOf(const auto& work) {
  const double start = Milliseconds();
  work();
  return Milliseconds() - start;
}

// Takes the sample at the rank rounded down, without interpolating: of 20,000 samples the 50th
// percentile is index 19,999 * 50 / 100 = 9,999. The vector is a copy, so the caller's order
// survives the sort. An empty one makes at() throw.
double Percentile(std::vector<double> samples, std::size_t percent) {
  std::ranges::sort(samples);
  return samples.at((samples.size() - 1) * percent / 100);
}

/// The real game on a real save file, drawn as a 540 x 960 window without a GPU draws it.
class Rig {
 public:
  explicit Rig(SystemLanguage language = SystemLanguage::English) {
    game.device.language = language;
    game.device.configFolder = folder.Path();
    veteran::FillSave(game.preferences);
    RegisterGame();
  }

  // The step here also fires afterStep, so under TimeSteps the change of screen is one of the
  // samples.
  void Visit(const veteran::Place& place) {
    LaunchGame(place.screen, place.stageId);
    game.Step();
  }

  void Draw() {
    game.engine.Draw(list_);
    frames_.Render(list_, 540, 960);
  }

  // Throws where TryTap returns false, so that a play function whose button has moved or gone
  // fails instead of timing the wrong screen.
  void Tap(std::string_view name) {
    if (!TryTap(name)) throw std::runtime_error(fmt::format("no finger can reach {}", name));
  }

  bool TryTap(std::string_view name) {
    const auto point = inspect::ReachablePoint(name);
    if (point) game.Tap(*point);
    return point.has_value();
  }

  // The order of these three matters: the save's path comes from the folder and the game refers to
  // the save. Destruction runs backwards, so the folder is removed last.
  const TemporaryFolder folder;
  SaveFile save{folder.Path() / "save.db"};
  HeadlessGame game{save};

 private:
  DrawList list_;
  SoftwarePainter painter_;
  FrameRenderer frames_{game.assets, painter_};
};

// What is played

/// The early eggs would not last a veteran a stroke.
void RubLateEggs(Rig& rig) {
  for (int stageId = 5; stageId <= StageConfig::StageCount(); ++stageId) {
    rig.Visit({"OvletScene", stageId});
    for (int stroke = 0; stroke < 20; ++stroke) {
      // Full health before every one-second stroke keeps the egg whole. The check after the stroke
      // makes sure of it, since a broken egg would mean that something other than rubbing is
      // timed.
      Egg::Instance->SetCurrHp(Egg::Instance->FullHp());
      rig.game.Rub(EGG, 1);
      if (Egg::Instance->CurrHp() == 0) throw std::runtime_error("the egg broke");
    }
  }
}

void BreakEggs(Rig& rig, int seconds) {
  // The end is in game time, so the number of steps does not depend on the machine's speed. It is
  // checked only between rounds, so the last round may run past it. The buttons are reachable only
  // at times, hence TryTap.
  for (const double end = Time::Now() + seconds; Time::Now() < end;) {
    rig.game.Rub(EGG, 2);
    for (const char* button : {"okBtn", "replayBtn"}) rig.TryTap(button);
  }
}

void HatchMonsters(Rig& rig) {
  rig.Visit({"OvletScene", 1});
  BreakEggs(rig, 40);
}

void DragTheMap(Rig& rig) {
  rig.Visit({"MapScene"});
  // A side of 1 drags from x = -3 to x = 3, and -1 drags back, so the map is pulled twice each
  // way.
  for (const float side : {1.0f, 1.0f, -1.0f, -1.0f}) rig.game.Drag({-3 * side, 3}, {3 * side, 3}, 2);
  rig.Tap("showMainBtn");
  rig.game.Wait(3);
}

void BrowseTheCollection(Rig& rig) {
  rig.Visit({"CollectionScene", 8});
  rig.game.Wait(2);
  rig.Tap("evoCollBtn");
  rig.game.Wait(2);
  rig.Tap("legendSlot");
  rig.game.Wait(6);
}

void VisitTheKeepers(Rig& rig) {
  for (const char* screen : {"ItemBoxScene", "ShopScene", "SmithyScene", "LaborScene"}) {
    rig.Visit({screen});
    rig.game.Wait(5);
  }
}

// How it is measured

/// The milliseconds of each step of `play`, with its frame if `drawn`.
std::vector<double> TimeSteps(void (*play)(Rig&), bool drawn) {
  Rig rig;
  std::vector<double> laps;
  double start = Milliseconds();
  // A lap runs from the end of one step to the end of the next, so it includes the input and the
  // searches for buttons in between. The clock is read again after push_back, which keeps the
  // vector's growth out of the next lap. Building the Rig is not timed.
  rig.game.afterStep = [&] {
    if (drawn) rig.Draw();
    laps.push_back(Milliseconds() - start);
    start = Milliseconds();
  };
  play(rig);
  return laps;
}

Figure MedianStep() {
  const auto steps = TimeSteps(RubLateEggs, false);
  return {Percentile(steps, 50) * 1e3, fmt::format("median of {} steps", steps.size())};
}

// `Play` is a template argument so that each instance is a plain function without parameters, as
// Scene::measure needs. Taking the 99th percentile leaves out the slowest hundredth of the frames.
template <void (*Play)(Rig&)>
Figure SlowFrame() {
  const auto frames = TimeSteps(Play, true);
  return {Percentile(frames, 99),
          fmt::format("99th percentile of {} frames; median {:.2f}", frames.size(), Percentile(frames, 50))};
}

// The result is a ratio of medians: 6 us for pvDB::Write against 4 us for the bare statement gives
// 1.5. No transaction is opened around the bare upsert, so SQLite commits each one by itself.
Figure WriteAgainstBareUpsert() {
  Rig rig;
  sqlite3* opened = nullptr;
  sqlite3_open((rig.folder.Path() / "bare.db").c_str(), &opened);
  // Declared before the statement so that it is closed after it: sqlite3_close refuses while a
  // statement is still unfinalized.
  const Owned<sqlite3, sqlite3_close> db(opened);
  sqlite3_exec(db.get(),
               "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; CREATE TABLE prefs(key TEXT PRIMARY KEY, value)",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* prepared = nullptr;
  sqlite3_prepare_v2(db.get(), "INSERT INTO prefs VALUES('gold', ?1) ON CONFLICT(key) DO UPDATE SET value = ?1", -1,
                     &prepared, nullptr);
  const Owned<sqlite3_stmt, sqlite3_finalize> upsert(prepared);

  // Turn about, so that both meet the same machine.
  std::vector<double> facade;
  std::vector<double> bare;
  // The value changes every round, so no write can be skipped as a repetition of the last.
  for (int gold = 1; gold <= 20'000; ++gold) {
    facade.push_back(MillisecondsOf([&] { pvDB::Write("gold", gold); }));
    bare.push_back(MillisecondsOf([&] {
      sqlite3_bind_int(upsert.get(), 1, gold);
      if (sqlite3_step(upsert.get()) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db.get()));
      // A statement that has been stepped must be reset before the next round can bind to it.
      sqlite3_reset(upsert.get());
    }));
  }
  const double ours = Percentile(facade, 50) * 1e3;
  const double theirs = Percentile(bare, 50) * 1e3;
  return {ours / theirs, fmt::format("median {:.1f} us against a bare upsert's {:.1f} us", ours, theirs)};
}

Figure SlowestScreenChange() {
  Figure slowest{0, ""};
  for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::Korean}) {
    for (const veteran::Place& place : veteran::Places()) {
      // A new game each time has no picture or glyph loaded, and the largest screen to take down.
      Rig rig(language);
      // Done outside the timed part, which covers the launch of the new screen, its first step and
      // its first frame.
      rig.Visit({"OvletScene"});
      const double took = MillisecondsOf([&] {
        rig.Visit(place);
        rig.Draw();
      });
      if (took <= slowest.value) continue;
      slowest = {took, fmt::format("the slowest, nothing loaded before: {} {}", place.screen, place.stageId)};
    }
  }
  return slowest;
}

/// How far the heap's peak in the last ten minutes of an hour on one screen lies above that of the first ten.
Figure GrowthOverAnHour() {
  Rig rig;
  rig.Visit({"OvletScene", 3});
  double peak = 0;
  rig.game.afterStep = [&] {
    // Draws and samples the heap once per game second, since drawing every step of an hour would
    // take far longer.
    if (rig.game.engine.StepCount() % Time::STEPS_PER_SECOND != 0) return;
    rig.Draw();
    // The sum is the bytes in use in the arenas plus those in blocks that malloc mapped
    // separately; dividing by 2^20 gives MiB.
    const auto heap = mallinfo2();
    peak = std::max(peak, static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20));
  };
  const int eggsBefore = pvDB::ReadInt("egg_break_count", 0);
  std::vector<double> peaks;
  // Six rounds of 600 game seconds make the hour. Exchanging the peak for 0 lets each entry cover
  // only its own ten minutes, and the result is the sixth entry less the first.
  while (peaks.size() < 6) {
    BreakEggs(rig, 600);
    peaks.push_back(std::exchange(peak, 0));
  }
  return {peaks.back() - peaks.front(), fmt::format("heap from {:.1f} to {:.1f} MiB over {} eggs", peaks.front(),
                                                    peaks.back(), pvDB::ReadInt("egg_break_count", 0) - eggsBefore)};
}

}  // namespace

// Each unit must match the scale its function returns: MedianStep multiplies milliseconds by 1e3,
// hence "us". A change of scale there needs a new target here.
std::vector<Scene> Scenes() {
  return {
      {"step/rubbing", 50, "us", MedianStep},
      {"frame/rubbing", 4, "ms", SlowFrame<RubLateEggs>},
      {"frame/hatching", 4, "ms", SlowFrame<HatchMonsters>},
      {"frame/map", 4, "ms", SlowFrame<DragTheMap>},
      {"frame/collection", 4, "ms", SlowFrame<BrowseTheCollection>},
      {"frame/keepers", 4, "ms", SlowFrame<VisitTheKeepers>},
      {"save/write", 1.5, "x", WriteAgainstBareUpsert},
      {"screen/change", 100, "ms", SlowestScreenChange},
      {"memory/hour", 1, "MiB", GrowthOverAnHour},
  };
}

}  // namespace ovlet::bench
