/*
 * Works out a sprite's box, centred on its object, and draws it as up to nine pieces, three
 * columns by three rows. Each piece pairs a stretch of the box with the share of the picture that
 * fills it. Without `size` the borders are 0 wide and only the middle piece is left.
 */
#include "engine/Sprite.h"

#include <array>

namespace ovlet {
namespace {

/// A stretch along one axis, and the share of the picture that fills it.
struct Span {
  float from, to;
  float pictureFrom, pictureTo;

  bool IsEmpty() const { return to <= from; }

  Span Within(float low, float high) const {
    // Returning here also keeps `pictureAt` from dividing by a zero length.
    if (IsEmpty()) return *this;
    const auto pictureAt = [this](float at) { return Lerp(pictureFrom, pictureTo, (at - from) / (to - from)); };
    const float start = std::max(from, low);
    const float end = std::min(to, high);
    // A span from 0 to 4 showing shares 0 to 1, cut to begin at 1, shows 0.25 to 1. One that lies
    // wholly outside comes back with its end before its start, which counts as empty.
    return {start, end, pictureAt(start), pictureAt(end)};
  }
};

/// The two borders and the middle of an axis `length` long, cut down to a share of it.
std::array<Span, 3> Slice(float length, float border, float pictureBorder, float shareFrom, float shareLength) {
  const float half = length / 2;
  const float low = -half + shareFrom * length;
  const float high = low + shareLength * length;
  return {Span{-half, -half + border, 0, pictureBorder}.Within(low, high),
          Span{-half + border, half - border, pictureBorder, 1 - pictureBorder}.Within(low, high),
          Span{half - border, half, 1 - pictureBorder, 1}.Within(low, high)};
}

}  // namespace

Bounds Sprite::LocalBounds() const {
  if (size) return Bounds::Around({}, *size);
  if (!picture_) return {};
  // The smaller ratio wins: a 2 by 1 picture in a 1 by 1 box is scaled by 0.5.
  const float scale = fit ? std::min(fit->x / picture_->size.x, fit->y / picture_->size.y) : 1;
  return Bounds::Around({}, picture_->size * scale);
}

void Sprite::Draw(DrawList& list, const Bounds& clip) const {
  if (!picture_) return;
  Affine toWorld = Owner().LocalToWorld();
  if (toWorld.Box(LocalBounds()).Intersection(clip).IsEmpty()) return;
  // The box is centred on 0, so mirroring it does not alter the area tested above.
  if (flipX) toWorld.axisX = -toWorld.axisX;

  const Vec2 extent = LocalBounds().Size();
  const float slice = size ? picture_->slice : 0;
  // A box too small for both borders gives each one half: a slice of 0.3 on an extent of 0.4
  // becomes 0.2. The picture's share stays whole, so the corners shrink instead of being cut.
  const float border = std::min({slice, extent.x / 2, extent.y / 2});
  const auto columns = Slice(extent.x, border, slice / picture_->size.x, clipRect.x, clipRect.width);
  const auto rows = Slice(extent.y, border, slice / picture_->size.y, clipRect.y, clipRect.height);
  for (const Span& row : rows) {
    for (const Span& column : columns) {
      if (row.IsEmpty() || column.IsEmpty()) continue;
      const Bounds part{{column.pictureFrom, row.pictureFrom}, {column.pictureTo, row.pictureTo}};
      const Affine placement = toWorld * Affine::Onto({{column.from, row.from}, {column.to, row.to}});
      list.push_back({PictureDraw{picture_, part, placement, additive}, color, clip});
    }
  }
}

}  // namespace ovlet
