#pragma once

#include <cstdint>
#include <random>

namespace ovlet {

/// Uniform numbers from a stream of random bits. The mapping is our own, so a seed replays alike
/// with any standard library.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual std::uint32_t NextBits() = 0;

  /// In [min, max): `max` is never drawn.
  int Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() * span >> 32));
  }

  /// In [min, max]: both ends can be drawn.
  float Range(float min, float max) {
    return static_cast<float>(min + (double{max} - min) * (NextBits() / 4294967295.0));
  }
};

class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint32_t seed) : bits_(seed) {}
  std::uint32_t NextBits() override { return static_cast<std::uint32_t>(bits_()); }

 private:
  std::mt19937 bits_;
};

/// The game's dice.
struct Random {
  /// In [min, max): `max` is never drawn.
  static int Range(int min, int max);
  /// In [min, max]: both ends can be drawn.
  static float Range(float min, float max);
};

}  // namespace ovlet
