#pragma once

#include <cstdint>
#include <cstring>

#include "engine/Math.h"

/// Arithmetic on eight 0xAARRGGBB pixels at once, in the compiler's portable vectors. Every other channel is
/// worked on at a time, in 16 bits, where it can be multiplied by a weight from 0 to 256.
namespace ovlet::batch {

constexpr int SIZE = 8;

using Pixels [[gnu::vector_size(32)]] = std::uint32_t;
using Ints [[gnu::vector_size(32)]] = std::int32_t;
using Floats [[gnu::vector_size(32)]] = float;
/// Two for each pixel.
using Channels [[gnu::vector_size(32)]] = std::uint16_t;

constexpr Ints LANE{0, 1, 2, 3, 4, 5, 6, 7};

inline Pixels Load(const std::uint32_t* from) {
  Pixels pixels;
  std::memcpy(&pixels, from, sizeof pixels);
  return pixels;
}

inline void Store(std::uint32_t* to, Pixels pixels) { std::memcpy(to, &pixels, sizeof pixels); }

struct Neighbours {
  Pixels left, right;
};

/// The pixel at each of eight offsets from `from`, and the one after it.
inline Neighbours Fetch(const std::uint32_t* from, const std::uint32_t* offsets) {
  using Pairs [[gnu::vector_size(32)]] = std::uint64_t;
  const auto pair = [&](int lane) {
    std::uint64_t both;
    std::memcpy(&both, from + offsets[lane], sizeof both);
    return both;
  };
  // In this order no pixel has to cross between the halves of a register.
  const auto a = Pixels(Pairs{pair(0), pair(1), pair(4), pair(5)});
  const auto b = Pixels(Pairs{pair(2), pair(3), pair(6), pair(7)});
  return {__builtin_shufflevector(a, b, 0, 2, 8, 10, 4, 6, 12, 14),
          __builtin_shufflevector(a, b, 1, 3, 9, 11, 5, 7, 13, 15)};
}

inline Channels BlueRed(Pixels p) { return Channels(p) & 255; }
inline Channels GreenAlpha(Pixels p) { return Channels(p) >> 8; }

/// One weight for each pixel.
inline Channels Weights(Ints each) { return Channels(each | each << 16); }
/// From channels that have been multiplied by weights.
inline Pixels Joined(Channels blueRed, Channels greenAlpha) { return Pixels(blueRed >> 8 | (greenAlpha & 0xFF00)); }

inline Pixels Mix(Pixels a, Pixels b, Channels weightOfB) {
  const Channels weightOfA = 256 - weightOfB;
  return Joined(BlueRed(a) * weightOfA + BlueRed(b) * weightOfB, GreenAlpha(a) * weightOfA + GreenAlpha(b) * weightOfB);
}

/// Takes 0..255 to 0..256, so that a shift can stand in for the division.
inline Channels AsWeights(Channels channels) { return channels + (channels >> 7); }

class Tint {
 public:
  explicit Tint(Color color)
      : blueRed_(AsWeights(Channels(Ints{} + (color.b | color.r << 16)))),
        greenAlpha_(AsWeights(Channels(Ints{} + (color.g | color.a << 16)))) {}

  /// `source`, tinted, over `target`. Added light can pass full brightness, so the sum saturates.
  Pixels Over(Pixels source, Pixels target) const {
    const Channels blueRed = BlueRed(source) * blueRed_ >> 8;
    const Channels greenAlpha = GreenAlpha(source) * greenAlpha_ >> 8;
    const Channels kept = 256 - AsWeights(Weights(Ints(greenAlpha) >> 16));
    const auto sum = [&](Channels over, Channels under) {
      const Channels both = over + (under * kept >> 8);
      return both | -(both >> 8);
    };
    return Pixels((sum(blueRed, BlueRed(target)) & 255) | sum(greenAlpha, GreenAlpha(target)) << 8);
  }

 private:
  Channels blueRed_;
  Channels greenAlpha_;
};

}  // namespace ovlet::batch
