/*
 * Simulates particles in world space and turns them into draw entries. `Play` starts each shown
 * system in the subtree, which enters itself in the engine's list; `Advance` then emits, moves and
 * ages particles until it reports that nothing is left. `Draw` changes no state and derives fade
 * and size from each particle's age.
 */
#include "engine/ParticleSystem.h"

#include "engine/Engine.h"
#include "engine/Time.h"

namespace ovlet {

ParticleSystem::ParticleSystem(Emission emission) : emission_(std::move(emission)) {
  // Names without a picture are dropped; if none remain, `Begin` refuses to start, so `Emit`
  // always has a picture to choose from.
  for (const std::string& name : emission_.sprites) {
    if (const Picture* picture = PictureCatalog::Current().Require(name)) pictures_.push_back(picture);
  }
}

void ParticleSystem::Play() {
  Owner().ForEach([](Object& object) {
    if (auto* system = object.Find<ParticleSystem>()) system->Begin();
  });
}

void ParticleSystem::Stop() {
  Owner().ForEach([](Object& object) {
    if (auto* system = object.Find<ParticleSystem>()) system->emitting_ = false;
  });
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  emitting_ = false;
  particles_.clear();
}

void ParticleSystem::Begin() {
  if (!Owner().IsShown() || pictures_.empty()) return;
  emitting_ = true;
  pendingBurst_ = emission_.burst;
  elapsed_ = 0;
  owed_ = 0;
  // `advancing_` stays true until `Advance` returns false, even across a disable, so a replay
  // restarts the emission without listing the system twice. Particles already flying are kept.
  if (!std::exchange(advancing_, true)) Engine::Current().particleSystems.emplace_back(this);
}

void ParticleSystem::Emit(int count) {
  if (count == 0) return;
  RandomSource& dice = Engine::Current().effectDice;
  const auto draw = [&](Emission::Range range) { return dice.Range(range.min, range.max); };
  const auto oneOf = [&](const auto& all) { return all[dice.Range(0, static_cast<int>(all.size()))]; };
  const Vec2 origin = Owner().Position().XY();
  const Vec2 reach = emission_.area / 2;
  const bool spins = emission_.spin.min != 0 || emission_.spin.max != 0;
  for (int i = 0; i < count; ++i) {
    const Vec2 heading = Direction(draw(emission_.direction));
    particles_.push_back({.picture = oneOf(pictures_),
                          .color = oneOf(emission_.colors),
                          .position = origin + Vec2{draw({-reach.x, reach.x}), draw({-reach.y, reach.y})},
                          .velocity = heading * draw(emission_.speed),
                          .size = draw(emission_.size),
                          .angle = spins ? draw({0, 360}) : 0,
                          .spin = draw(emission_.spin),
                          .life = draw(emission_.life),
                          .age = 0});
  }
}

bool ParticleSystem::Advance() {
  constexpr float DT = Time::Delta();
  if (emitting_) {
    // The fraction of a particle carries over to later steps. At 0.4 a step, the first two steps
    // emit none and the third emits one, leaving 0.2 owed.
    owed_ += emission_.rate * DT;
    const int due = static_cast<int>(owed_);
    owed_ -= static_cast<float>(due);
    Emit(std::exchange(pendingBurst_, 0) + due);
    elapsed_ += DT;
    // Checked after emitting, so a burst goes out even when the duration is 0.
    emitting_ = emission_.loop || elapsed_ < emission_.duration;
  }

  // Held at 0 so that a strong drag stops a particle instead of throwing it backwards.
  const float speedKept = std::max(0.0f, 1 - emission_.drag * DT);
  for (Particle& particle : particles_) {
    particle.velocity = particle.velocity * speedKept - Vec2{0, emission_.gravity * DT};
    particle.position += particle.velocity * DT;
    particle.angle += particle.spin * DT;
    particle.age += DT;
  }
  // Whatever survives has an age above 0 and below its life, so `Draw` can divide by `life` and
  // gets a share between 0 and 1.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  advancing_ = emitting_ || !particles_.empty();
  return advancing_;
}

void ParticleSystem::Draw(DrawList& list, const Bounds& clip) const {
  for (const Particle& particle : particles_) {
    const float lived = particle.age / particle.life;
    // A fade share of 0 never passes its test, so it is never divided by. With `fadeOut` 0.4, a
    // particle at 0.8 of its life has an alpha factor of 0.2 / 0.4 = 0.5.
    const float fadedIn = lived < emission_.fadeIn ? lived / emission_.fadeIn : 1;
    const float fadedOut = 1 - lived < emission_.fadeOut ? (1 - lived) / emission_.fadeOut : 1;
    const Color tint = particle.color * color * Color::White().WithAlpha(fadedIn * fadedOut);

    // Size 0.3 with growth 2 is 0.45 wide at half its life; the height follows the picture's
    // proportions.
    const float width = particle.size * Lerp(1.0f, emission_.growth, lived);
    const Vec2 extent = particle.picture->size * (width / particle.picture->size.x);
    // Applied right to left: the unit square becomes a box centred on the origin, which is then
    // turned about its centre and moved into place.
    const Affine placement =
        Affine::From(particle.position, particle.angle, {1, 1}) * Affine::Onto(Bounds::Around({}, extent));
    list.push_back({PictureDraw{particle.picture, {{0, 0}, {1, 1}}, placement, emission_.additive}, tint, clip});
  }
}

}  // namespace ovlet
