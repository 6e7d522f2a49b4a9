/*
 * Loads picture measures from a whitespace-separated manifest and looks them up by name, with or
 * without logging a miss.
 */
#include "engine/PictureCatalog.h"

#include <fmt/core.h>

#include <istream>

#include "engine/Log.h"

namespace ovlet {

PictureCatalog::PictureCatalog(std::istream& manifest) {
  constexpr float ART_PIXELS_PER_UNIT = 100;
  std::string name;
  Vec2 size;
  float slice = 0;
  // Stops at the first incomplete or malformed record. A repeated name replaces the earlier entry,
  // and a width of 256 is stored as 2.56.
  while (manifest >> name >> size.x >> size.y >> slice) {
    pictures_[name] = {name, size / ART_PIXELS_PER_UNIT, slice / ART_PIXELS_PER_UNIT};
  }
}

const Picture* PictureCatalog::Find(std::string_view name) const {
  const auto found = pictures_.find(name);
  return found == pictures_.end() ? nullptr : &found->second;
}

const Picture* PictureCatalog::Require(std::string_view name) const {
  const Picture* picture = Find(name);
  // An empty name gives null without a fault.
  if (!picture && !name.empty()) Log::Fault(fmt::format("there is no picture \"{}\"", name));
  return picture;
}

}  // namespace ovlet
