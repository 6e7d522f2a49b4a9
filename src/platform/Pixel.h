#pragma once

#include <cstdint>

/// Arithmetic on 0xAARRGGBB pixels, all four channels at once: spread over the 16-bit lanes of one
/// 64-bit word, they can be multiplied by a weight from 0 to 256 without running into each other.
namespace ovlet::pixel {

constexpr std::uint64_t LANES = 0x00FF00FF00FF00FF;

constexpr std::uint64_t Spread(std::uint32_t p) { return (p | std::uint64_t{p} << 24) & LANES; }
constexpr std::uint32_t Gather(std::uint64_t lanes) { return static_cast<std::uint32_t>(lanes | lanes >> 24); }

/// Takes 0..255 to 0..256, so that a shift can stand in for the division.
constexpr std::uint32_t Weight(std::uint32_t channel) { return channel + (channel >> 7); }

constexpr std::uint32_t Scale(std::uint32_t p, std::uint32_t weight) { return Gather(Spread(p) * weight >> 8 & LANES); }

constexpr std::uint32_t Premultiply(std::uint32_t p) {
  return (p & 0xFF000000) | Scale(p & 0x00FFFFFF, Weight(p >> 24));
}

}  // namespace ovlet::pixel
