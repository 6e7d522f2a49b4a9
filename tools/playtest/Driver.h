#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "headless/HeadlessGame.h"
#include "platform/SaveFile.h"
#include "playtest/Words.h"

namespace ovlet {

struct DriverOptions {
  std::filesystem::path save;
  std::filesystem::path configFolder;
  /// Where `include` looks.
  std::filesystem::path scriptFolder;
  SystemLanguage language = SystemLanguage::English;
  std::uint32_t seed = 1;
  DateTime now = ScriptedDevice::DEFAULT_START;
  bool printsLog = false;
};

/// One life of the game, played by the commands of a script. A command that fails throws.
class Driver {
 public:
  explicit Driver(const DriverOptions& options);
  ~Driver();

  void Run(Words words);
  void Start(Words& words);
  /// Quits the game as the window's close button would, and tells the time by the device's clock.
  DateTime Finish();

 private:
  void Set(Words& words);
  void Include(Words& words);
  void Tap(Words& words);
  void Down(Words& words);
  void Move(Words& words);
  void Up(Words& words);
  void Finger(Words& words);
  void Rub(Words& words);
  void Drag(Words& words);
  void Chase(Words& words);
  void PressKey(Words& words);
  void Wait(Words& words);
  void Await(Words& words);
  void Clock(Words& words);
  void Repeat(Words& words);
  void Dice(Words& words);
  void Expect(Words& words);
  void Look(Words& words);
  void Lookup(Words& words);
  void Shot(Words& words);
  void RunMonkey(Words& words);
  void FindMap(Words& words);
  void Autoplay(Words& words);

  /// The game, which must have been started and not have quit.
  HeadlessGame& Playing();
  Vec2 TakeTarget(Words& words);
  void ThrowFault() const;

  DriverOptions options_;
  std::optional<std::string> fault_;
  SaveFile save_;
  std::optional<HeadlessGame> game_;
  bool started_ = false;
  int finger_ = 0;
};

}  // namespace ovlet
