#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace ovlet {

/// Pixels as 0xAARRGGBB, row by row from the top, with alpha premultiplied: filtering then cannot
/// drag a dark fringe in from transparent pixels, and adding light is just a tint without alpha.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  /// Every pixel covers fully, so it can be copied instead of blended.
  bool opaque = false;
  /// A painter's own copy, freed with the bitmap.
  mutable std::shared_ptr<void> texture;

  static Bitmap Blank(int width, int height);
  /// Throws when the file cannot be read.
  static Bitmap LoadPng(const std::filesystem::path& file);
  void SavePng(const std::filesystem::path& file) const;

  Bitmap Halved() const;

  std::uint32_t* Row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
  const std::uint32_t* Row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
};

}  // namespace ovlet
