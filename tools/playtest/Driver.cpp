/*
 * Plays the lines of a script against a headless game. Run looks up the first word in a table and
 * hands the rest to the command, which takes its own arguments from the same Words. Bad scripts,
 * failed expectations and faults of the game all end as exceptions. The game logs its faults, the
 * log sink keeps the first, and ThrowFault raises it after a step or a command. The game object
 * exists from the constructor on, but commands that go through Playing need `start` first.
 */
#include "playtest/Driver.h"

#include <fmt/core.h>

#include <fstream>
#include <map>
#include <stdexcept>

#include "data/OvletDB.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "headless/Chase.h"
#include "headless/Inspector.h"
#include "playtest/Expectations.h"
#include "playtest/Monkey.h"
#include "playtest/autoplay/Player.h"
#include "scenes/Game.h"
#include "text/pvLang.h"

namespace ovlet {

// The sink is set before the game is built, so a fault logged during construction is kept as well.
// Sink and afterStep both hold `this`, so the driver must stay where it is.
Driver::Driver(const DriverOptions& options) : options_(options), save_(options.save) {
  Log::SetSink([this](Log::Level level, std::string_view message) {
    if (options_.printsLog) fmt::print(stderr, "{}{}\n", level == Log::Level::Info ? "" : "error: ", message);
    if (level == Log::Level::Fault && !fault_) fault_ = OnOneLine(message);
  });
  game_.emplace(save_, options.seed);
  game_->device.language = options.language;
  game_->device.start = options.now;
  game_->device.configFolder = options.configFolder;
  game_->afterStep = [this] { ThrowFault(); };
}

// The game goes first, while the sink it may still log to has a living driver behind it.
Driver::~Driver() {
  game_.reset();
  Log::SetSink({});
}

// The time is read before the game that owns the device is destroyed. Faults logged during the
// shutdown still count, as the check comes after it. No command may follow, because game_ is empty
// from here on.
DateTime Driver::Finish() {
  const DateTime now = game_->device.Now();
  game_.reset();
  ThrowFault();
  return now;
}

// fault_ is not cleared, so once it is set, later commands fail with the same message.
void Driver::ThrowFault() const {
  if (fault_) throw std::runtime_error(*fault_);
}

void Driver::Run(Words words) {
  static const std::map<std::string, void (Driver::*)(Words&)> COMMANDS = {
      {"set", &Driver::Set},       {"include", &Driver::Include},   {"start", &Driver::Start},
      {"tap", &Driver::Tap},       {"down", &Driver::Down},         {"move", &Driver::Move},
      {"up", &Driver::Up},         {"finger", &Driver::Finger},     {"rub", &Driver::Rub},
      {"drag", &Driver::Drag},     {"key", &Driver::PressKey},      {"wait", &Driver::Wait},
      {"await", &Driver::Await},   {"clock", &Driver::Clock},       {"dice", &Driver::Dice},
      {"expect", &Driver::Expect}, {"look", &Driver::Look},         {"lookup", &Driver::Lookup},
      {"shot", &Driver::Shot},     {"monkey", &Driver::RunMonkey},  {"findmap", &Driver::FindMap},
      {"chase", &Driver::Chase},   {"autoplay", &Driver::Autoplay}, {"repeat", &Driver::Repeat}};

  // A blank line or a mere comment has no words and does nothing.
  if (words.AtEnd()) return;
  const std::string name = words.Text();
  if (!COMMANDS.contains(name)) throw std::runtime_error(fmt::format("unknown command \"{}\"", name));
  (this->*COMMANDS.at(name))(words);
  // The command has already acted by now: `tap 1 2 3` taps at 1, 2 and then fails on the 3.
  // Commands that pass their words on as a copy must empty them, or this would throw.
  words.ExpectEnd();
  ThrowFault();
}

HeadlessGame& Driver::Playing() {
  if (!started_) throw std::runtime_error("the game has not been started");
  if (game_->device.quitRequested) throw std::runtime_error("the game has quit");
  return *game_;
}

// A quoted number is a name, since NextIsNumber refuses quoted words.
Vec2 Driver::TakeTarget(Words& words) {
  if (words.NextIsNumber()) return words.Point();
  const std::string name = words.Text();
  if (const auto point = inspect::ReachablePoint(name)) return *point;
  throw std::runtime_error(fmt::format("no finger can reach {}: it is {}", name,
                                       inspect::IsShown(name) ? "covered, disabled or out of view" : "not shown"));
}

// Works before `start` too, because it uses game_ and not Playing.
void Driver::Set(Words& words) {
  const std::string key = words.Text();
  game_->preferences.Set(key, words.Value());
  game_->preferences.Save();
}

void Driver::Include(Words& words) {
  const std::string name = words.Text();
  std::ifstream file(options_.scriptFolder / name);
  if (!file) throw std::runtime_error(fmt::format("cannot read {}", name));
  int number = 0;
  for (std::string line; std::getline(file, line);) {
    try {
      // Blank lines and comments count, so that the number matches the file.
      ++number;
      Run(Words(line));
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{} line {}: {}", name, number, error.what()));
    }
  }
}

void Driver::Start(Words& words) {
  if (std::exchange(started_, true)) throw std::runtime_error("the game is already running");
  RegisterGame();
  if (words.AtEnd()) {
    LaunchGame();
  } else {
    const std::string screen = words.Text();
    // A screen named without a number is launched with 1.
    LaunchGame(screen, words.AtEnd() ? 1 : words.Integer());
  }
  if (save_.SetAside()) AnnounceDamagedSave(*save_.SetAside());
  game_->Step(3);
}

void Driver::Tap(Words& words) { Playing().Tap(TakeTarget(words), finger_); }

// The finger stays down across commands until `up` is given for the same finger number.
void Driver::Down(Words& words) {
  Playing().engine.input.FingerDown(finger_, TakeTarget(words));
  game_->Step();
}

void Driver::Move(Words& words) {
  Playing().engine.input.FingerMove(finger_, words.Point());
  game_->Step();
}

void Driver::Up(Words&) {
  Playing().engine.input.FingerUp(finger_);
  game_->Step();
}

// Holds until the next `finger`. To lift two fingers, a script must select each before its `up`.
void Driver::Finger(Words& words) { finger_ = words.Integer(); }

void Driver::Rub(Words& words) {
  const Vec2 at = words.Point();
  Playing().Rub(at, words.Number(), finger_);
}

// The points are read in statements of their own, because C++ leaves the order in which arguments
// are evaluated open.
void Driver::Drag(Words& words) {
  const Vec2 from = TakeTarget(words);
  const Vec2 to = words.Point();
  Playing().Drag(from, to, words.Number(), finger_);
}

void Driver::Chase(Words& words) {
  const std::string name = words.Text();
  // Without the qualifier the name would find this very method.
  ovlet::Chase(Playing(), name, words.Number(), finger_);
}

void Driver::PressKey(Words& words) {
  const bool back = words.Take("back");
  if (!back && !words.Take("menu")) throw std::runtime_error("the keys are back and menu");
  Playing().Press(back ? Key::Back : Key::Menu);
}

void Driver::Wait(Words& words) {
  // Read even if the game has quit, or the unused number would make Run throw.
  const double seconds = words.Number();
  if (!game_->device.quitRequested) Playing().Wait(seconds);
}

// Judge gets a copy of the words each round, so the same expectation is read again. It is judged
// before the deadline is checked: `await 0 ...` judges exactly once, and success at the last
// moment still counts.
void Driver::Await(Words& words) {
  const double deadline = Time::Now() + words.Number();
  while (const auto failure = Judge(words, Playing())) {
    if (Time::Now() >= deadline) throw std::runtime_error(*failure);
    game_->Step();
  }
  words = Words("");
}

// `repeat 3 tap 0 0` runs `tap 0 0` three times, each on a fresh copy. A count of 0 or less runs
// nothing, and the rest of the line goes unchecked.
void Driver::Repeat(Words& words) {
  for (int left = words.Integer(); left > 0; --left) Run(words);
  words = Words("");
}

// `clock 1.5` moves the device's start by 1500 ms; a negative number moves it back.
void Driver::Clock(Words& words) {
  game_->device.start += std::chrono::milliseconds(std::llround(words.Number() * 1000));
}

void Driver::Dice(Words& words) {
  while (!words.AtEnd()) game_->dice.Force(std::clamp(words.Number(), 0.0, 1.0));
}

void Driver::Expect(Words& words) {
  // Takes *game_ instead of Playing, so that `expect quit` can be judged after the game has quit.
  // The exchange leaves no words behind for Run to object to.
  if (const auto failure = Judge(std::exchange(words, Words("")), *game_)) throw std::runtime_error(*failure);
}

void Driver::Look(Words&) {
  fmt::print("scene {}\n", Screens::LoadedName());
  for (const std::string& text : inspect::ShownTexts()) fmt::print("text \"{}\"\n", OnOneLine(text));
  for (const auto& [name, at] : inspect::ReachableControls())
    fmt::print("control {} {:.2f} {:.2f}\n", name, at.x, at.y);
}

void Driver::Lookup(Words& words) { fmt::print("{}\n", OnOneLine(pvLang::Get(words.Text()))); }

void Driver::RunMonkey(Words& words) { Monkey(Playing(), game_->dice.NextBits()).Play(words.Integer()); }

void Driver::FindMap(Words&) { Monkey(Playing(), game_->dice.NextBits()).FindMap(); }

void Driver::Autoplay(Words& words) {
  const bool mustUseEverything = words.Take("everything");
  // Checked here as well as in Run, so that a misspelt word fails before the long play and not
  // after it.
  words.ExpectEnd();
  autoplay::Player player(Playing());
  const int eggsBefore = OvletDB::EggBreakCount();
  const double start = Time::Now();
  player.PlayToTheEnd();

  // Cut to whole minutes: 7500 s give 125, printed as "2 h 05 min".
  const auto minutes = static_cast<int>((Time::Now() - start) / 60);
  fmt::print("all clear after {} eggs and {} h {:02} min\n{}\n", OvletDB::EggBreakCount() - eggsBefore, minutes / 60,
             minutes % 60, player.Deeds().Summary());
  // Comes after the summary, which is thus printed even when this throws.
  if (const std::string omissions = player.Deeds().Omissions(); mustUseEverything && !omissions.empty())
    throw std::runtime_error(fmt::format("expected everything to be used, found no {}", omissions));
}

void Driver::Shot(Words& words) {
  const std::string file = words.Text();
  const int width = words.AtEnd() ? 720 : words.Integer();
  // Multiplying first keeps the integer division exact for the default: 720 * 16 / 9 = 1280.
  const int height = words.AtEnd() ? width * 16 / 9 : words.Integer();
  if (width <= 0 || height <= 0) throw std::runtime_error("a screenshot needs a size above 0");
  Playing().SaveScreenshot(file, width, height);
}

}  // namespace ovlet
