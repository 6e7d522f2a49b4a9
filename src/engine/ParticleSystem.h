#pragma once

#include <string>
#include <vector>

#include "engine/Renderer.h"

namespace ovlet {

/// What an effect throws out. Each particle draws its own value from every `Range`.
struct Emission {
  struct Range {
    float min = 0;
    float max = min;
  };

  /// Each particle takes one picture and one colour.
  std::vector<std::string> sprites{};
  std::vector<Color> colors{Color::White()};
  /// Particles at once, at the start.
  int burst = 0;
  /// Particles a second, for `duration`.
  float rate = 0;
  float duration = 0.5f;
  /// Keeps up `rate` until stopped.
  bool loop = false;
  /// The box around the object in which particles appear.
  Vec2 area{};
  Range life{0.5f};
  /// Width in world units.
  Range size{0.3f};
  /// The size at the end of life, as a multiple of that at birth.
  float growth = 1;
  Range speed{};
  /// Of flight, in degrees counter-clockwise from the right.
  Range direction{0, 360};
  float gravity = 0;
  /// The share of its speed that a particle loses a second.
  float drag = 0;
  /// Degrees a second. A spinning particle starts at any angle, others upright.
  Range spin{};
  /// The shares of life over which a particle fades in and out.
  float fadeIn = 0;
  float fadeOut = 0.4f;
  bool additive = false;
};

/// Small pictures that fly and fade on their own, in world space, tinted by `color`. A richer effect is
/// several systems in one tree: playing or stopping the root does the same to those below it.
class ParticleSystem : public Renderer {
 public:
  explicit ParticleSystem(Emission emission);

  bool playOnEnable = false;

  void Play();
  /// Emits no more; what is in the air lives out its time.
  void Stop();
  bool IsEmitting() const { return emitting_; }
  std::size_t ParticleCount() const { return particles_.size(); }
  float Duration() const { return emission_.duration; }

  Bounds LocalBounds() const override { return Bounds::Around({}, emission_.area); }
  void Draw(DrawList& list, const Bounds& clip) const override;

  /// Called by the engine once a step. False when nothing is left to do.
  bool Advance();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Particle {
    const Picture* picture;
    Color color;
    Vec2 position;
    Vec2 velocity;
    float size;
    float angle;
    float spin;
    float life;
    float age;
  };

  void Begin();
  void Emit(int count);

  Emission emission_;
  std::vector<const Picture*> pictures_;
  std::vector<Particle> particles_;
  bool emitting_ = false;
  bool advancing_ = false;
  int pendingBurst_ = 0;
  float elapsed_ = 0;
  float owed_ = 0;
};

}  // namespace ovlet
