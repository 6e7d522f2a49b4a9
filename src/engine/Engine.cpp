/*
 * Owns the running game and drives it in fixed steps, each in the same order: input, components,
 * routines, tweens, particles, then destruction and a change of screen. Engine parts and services
 * are reached through the one `running` pointer. A screen change waits for the end of the step, so
 * no handler loses its screen while it runs.
 */
#include "engine/Engine.h"

#include <stdexcept>

#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/Time.h"

namespace ovlet {
namespace {

Engine* running = nullptr;

}  // namespace

Engine& Engine::Current() {
  if (!running) throw std::logic_error("no engine is running");
  return *running;
}

Engine::Engine(const Services& given) : services(given) {
  if (running) throw std::logic_error("an engine is already running");
  running = this;
}

Engine::~Engine() {
  // Quit handlers may still use `Current()` and write preferences, so the save comes after them
  // and the pointer is cleared last.
  world.Quit();
  services.preferences.Save();
  running = nullptr;
}

void Engine::Step() {
  ++stepCount_;
  input.Step();
  world.StartNewComponents();
  world.Update();
  scheduler.Step();
  tweens.Step();
  std::erase_if(particleSystems, [](const auto& system) { return !system || !system->Advance(); });
  world.DestroyQueued();
  // The request is cleared before loading, so one made while the new screen is set up is kept for
  // the next step.
  if (auto name = std::exchange(nextScreen, std::nullopt)) LoadScreen(std::move(*name));
}

void Engine::LoadScreen(std::string name) {
  // Looked up before anything is torn down: an unknown name throws while the old screen still
  // stands.
  const Builder& builder = screens.at(name);
  world.ReplaceScreen(std::move(name));
  scheduler.EndScreenRoutines();
  onScreenChanged();
  Guarded([&] { world.Build(world.ScreenRoot(), builder); });
  // In this same step, so that no frame shows, and no finger finds, a screen that is not set up.
  world.StartNewComponents();
}

void Engine::Draw(DrawList& list) const { CollectDrawList(world, list); }

// Counted in steps, not read from a clock, so it stays the same throughout a step.
double Time::Now() { return static_cast<double>(Engine::Current().StepCount()) * STEP; }

int Random::Range(int min, int max) { return Engine::Current().services.dice.Range(min, max); }
float Random::Range(float min, float max) { return Engine::Current().services.dice.Range(min, max); }

Device& Device::Current() { return Engine::Current().services.device; }
Preferences& Preferences::Current() { return Engine::Current().services.preferences; }
Audio& Audio::Current() { return Engine::Current().services.audio; }
const Codecs& Codecs::Current() { return Engine::Current().services.codecs; }
const PictureCatalog& PictureCatalog::Current() { return Engine::Current().services.pictures; }

}  // namespace ovlet
