#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Audio.h"
#include "engine/Codecs.h"
#include "engine/Device.h"
#include "engine/DrawList.h"
#include "engine/Font.h"
#include "engine/Input.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Scheduler.h"
#include "engine/Tween.h"
#include "engine/World.h"

namespace ovlet {

class ParticleSystem;

/// All that the engine takes from outside. With the same services and the same input, a game replays exactly.
struct Services {
  Device& device;
  Preferences& preferences;
  Audio& audio;
  RandomSource& dice;
  const Codecs& codecs;
  const Font& font;
  const PictureCatalog& pictures;
};

/// The running game, one at a time. Whoever hosts it feeds `input`, calls `Step` sixty times a second
/// and draws what `Draw` lists. Game code does not use this class, but the narrow doors that lead to it:
/// `Screens`, `Resources`, `Touch`, `Tween`, `Time`, `Random` and the services' `Current()`.
class Engine {
 public:
  static Engine& Current();

  explicit Engine(const Services& given);
  /// Unloads the screen as any screen change does, then saves the preferences.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  void Step();
  void Draw(DrawList& list) const;
  std::int64_t StepCount() const { return stepCount_; }

  const Services services;
  World world;
  Scheduler scheduler;
  TweenPlayer tweens;
  Input input;
  std::vector<Ref<ParticleSystem>> particleSystems;
  /// Effects have dice of their own, so that retouching one never changes what an egg pays.
  SeededRandom effectDice{1};

  StringMap<Builder> templates;
  StringMap<Builder> screens;
  std::optional<std::string> nextScreen;
  Event<> onScreenChanged;

 private:
  void LoadScreen(std::string name);

  std::int64_t stepCount_ = 0;
};

}  // namespace ovlet
