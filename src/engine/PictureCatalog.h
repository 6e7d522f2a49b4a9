#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/StringMap.h"

namespace ovlet {

/// What is known of a picture without its pixels, in world units.
struct Picture {
  std::string name;
  Vec2 size;
  /// The border that keeps its shape when the picture is stretched; 0 stretches all of it.
  float slice = 0;
};

/// Every picture of the game, from the manifest that is baked with the art.
class PictureCatalog {
 public:
  /// The running engine's catalog.
  static const PictureCatalog& Current();

  /// One picture a line: name, width, height and slice, at 100 px to a world unit.
  explicit PictureCatalog(std::istream& manifest);

  /// Null when there is none of that name.
  const Picture* Find(std::string_view name) const;
  /// Like `Find`, but a name that is not there is reported as a fault. The empty name is no picture.
  const Picture* Require(std::string_view name) const;

 private:
  StringMap<Picture> pictures_;
};

}  // namespace ovlet
