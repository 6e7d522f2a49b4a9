#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "headless/HeadlessGame.h"
#include "headless/TemporaryFolder.h"

namespace ovlet {

/// Collects the log while it lives. A fault that the test does not take fails it.
class CapturedLog {
 public:
  CapturedLog();
  ~CapturedLog();

  std::vector<std::string> infos;
  std::vector<std::string> errors;

  std::vector<std::string> TakeFaults() { return std::exchange(faults_, {}); }

 private:
  std::vector<std::string> faults_;
};

/// A running engine with an empty screen and an empty save. Every test has a process to itself, so the
/// game's static state is fresh too.
class EngineTest : public testing::Test {
 protected:
  EngineTest() { game.device.configFolder = folder.Path() / "config"; }

  /// A new object with a `T`, whose fields `setUp` fills before any handler runs.
  template <class T, class SetUp>
  static T& Make(SetUp setUp) {
    return NewObject("Subject", [&](Object& object) { setUp(object.Add<T>()); }).template Get<T>();
  }
  template <class T>
  static T& Make() {
    return Make<T>([](T&) {});
  }

  /// Leaves for a screen that `builder` fills, and runs the step that loads it.
  void LoadScreen(
      const std::string& name, const Builder& builder = [](Object&) {}) {
    Screens::Register(name, builder);
    Screens::Load(name);
    game.Step();
  }

  CapturedLog log;
  TemporaryFolder folder;
  MemoryStorage storage;
  HeadlessGame game{storage};
};

void PrintTo(const Vec2& v, std::ostream* out);
void PrintTo(const Vec3& v, std::ostream* out);
void PrintTo(const Color& c, std::ostream* out);

/// Matches a `Vec2` within a thousandth of a unit.
MATCHER_P2(IsAt, x, y, "") { return std::abs(arg.x - x) < 1e-3 && std::abs(arg.y - y) < 1e-3; }

}  // namespace ovlet
