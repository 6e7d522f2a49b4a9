#pragma once

#include <filesystem>
#include <string_view>

#include "engine/PictureCatalog.h"
#include "platform/Typeface.h"

namespace ovlet {

/// The baked pictures, sounds and font.
class Assets {
 public:
  /// Looks beside the running program, then where installing puts them. Throws, naming both, when they
  /// are in neither place.
  static std::filesystem::path Locate();

  explicit Assets(const std::filesystem::path& where = Locate());

  /// Pictures are baked at this many pixels to a world unit, and again at half of it.
  static constexpr float PIXELS_PER_UNIT = 150;
  std::filesystem::path PictureFile(std::string_view name, bool half) const;
  std::filesystem::path ClipFile(std::string_view resourcePath) const;

  const std::filesystem::path folder;
  const PictureCatalog pictures;
  const Typeface font;
};

}  // namespace ovlet
