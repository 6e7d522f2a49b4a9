/*
 * Plays the game at random to shake out faults, and finds a way back to the map from wherever that
 * led. Play repeats Act, which rolls one kind of input and a target, and checks the counters after
 * each act. Rolls come from the monkey's own seeded dice. The second finger may stay down from one
 * act to the next, so both public methods end or begin with LiftFingers.
 */
#include "playtest/Monkey.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/Camera.h"
#include "engine/Resources.h"
#include "headless/Inspector.h"
#include "platform/FrameRenderer.h"
#include "platform/SoftwarePainter.h"

namespace ovlet {
namespace {

constexpr int FIRST_FINGER = 0;
constexpr int SECOND_FINGER = 1;

constexpr const char* COUNTER_KEYS[] = {"gold",          "gem",           "enchant_stone_count", "evo_potion_count",
                                        "missile_count", "nucleus_count", "digest_potion_count"};

}  // namespace

void Monkey::Play(std::int64_t steps) {
  // A counter that the save itself holds below 0 is not the game's doing.
  std::vector<const char*> watched;
  for (const char* key : COUNTER_KEYS) {
    if (game_.preferences.GetInt(key) >= 0) watched.push_back(key);
  }

  SoftwarePainter painter;
  FrameRenderer renderer(game_.assets, painter);
  DrawList frame;
  // Counts the engine's steps, not acts. One act can take many steps or none, so the last may
  // overshoot the end.
  for (const auto end = game_.engine.StepCount() + steps; game_.engine.StepCount() < end;) {
    Act();
    // Quitting is a way of playing too, but this run has more to do.
    game_.device.quitRequested = false;

    for (const char* key : watched) {
      if (const int count = game_.preferences.GetInt(key); count < 0) {
        throw std::runtime_error(fmt::format("{} fell to {} in {}", key, count, Screens::LoadedName()));
      }
    }
    // About one act in a hundred is also drawn, at a random size.
    if (Chance(1)) {
      game_.engine.Draw(frame);
      renderer.Render(frame, dice_.Range(90, 270), dice_.Range(160, 480));
    }
  }
  LiftFingers();
}

// The limits add up: below 45 is a tap in 45 of 100 acts, 45 to 51 a two-finger touch in 7, and so
// on to waiting in the last 9. A target is a control below 75 and any point from there on, so
// drags begin at either.
void Monkey::Act() {
  Input& input = game_.engine.input;
  const int whim = dice_.Range(0, 100);
  const Vec2 target = whim < 75 ? AnyControl() : AnyPoint();
  if (whim < 45) {
    game_.Tap(target, FIRST_FINGER);
  } else if (whim < 52) {
    // Two fingers that land and lift in the very same steps.
    const Vec2 other = AnyControl();
    // An earlier act may have left this finger down.
    input.FingerUp(SECOND_FINGER);
    input.FingerDown(SECOND_FINGER, other);
    input.FingerDown(FIRST_FINGER, target);
    game_.Step();
    LiftFingers();
  } else if (whim < 58) {
    // The second finger stays down through whatever comes next.
    input.FingerDown(SECOND_FINGER, target);
    game_.Step();
  } else if (whim < 65) {
    input.FingerUp(SECOND_FINGER);
    game_.Step();
  } else if (whim < 71) {
    game_.Rub(target, dice_.Range(0.1f, 4.0f), FIRST_FINGER);
  } else if (whim < 78) {
    // Rolled ahead of the call, since the order of arguments is open and another order of rolls
    // would change the play.
    const Vec2 to = AnyPoint();
    game_.Drag(target, to, dice_.Range(0.0f, 0.5f), FIRST_FINGER);
  } else if (whim < 84) {
    game_.Tap(target, FIRST_FINGER);
  } else if (whim < 89) {
    input.KeyDown(Chance(70) ? Key::Back : Key::Menu);
    game_.Step(dice_.Range(0, 3));
  } else if (whim < 91) {
    // Four times in five the reach is 900 s, otherwise two days. The clock moves by -300 to 900 s
    // in the first case, so it can also run backwards.
    const int reach = Chance(80) ? 15 * 60 : 2 * 24 * 60 * 60;
    game_.device.start += std::chrono::seconds(dice_.Range(-reach / 3, reach));
  } else {
    game_.Wait(dice_.Range(0.0f, 2.0f));
  }
}

void Monkey::FindMap() {
  constexpr int TRIES = 600;
  LiftFingers();
  for (int i = 0; i < TRIES; ++i) {
    if (Screens::LoadedName() == "MapScene") return;
    game_.Press(Key::Back);
    // Checked again at once, because the taps below could leave the map.
    if (Screens::LoadedName() == "MapScene") return;
    if (const auto yes = inspect::ReachablePoint("yesBtn")) {
      game_.Tap(*yes);
    } else if (Chance(50)) {
      game_.Tap(AnyControl());
    }
    game_.Wait(0.5);
  }
  throw std::runtime_error(fmt::format("expected a way to the map, found a dead end in {}", Screens::LoadedName()));
}

void Monkey::LiftFingers() {
  game_.engine.input.FingerUp(FIRST_FINGER);
  game_.engine.input.FingerUp(SECOND_FINGER);
  game_.Step(2);
}

Vec2 Monkey::AnyPoint() { return Affine::Onto(Camera::VIEW).Point({dice_.Range(0.0f, 1.0f), dice_.Range(0.0f, 1.0f)}); }

Vec2 Monkey::AnyControl() {
  const auto controls = inspect::ReachableControls();
  // The test for empty keeps the roll from running over an empty range.
  return controls.empty() ? AnyPoint() : controls[dice_.Range(0, static_cast<int>(controls.size()))].at;
}

}  // namespace ovlet
