#pragma once

#include <optional>
#include <string_view>

#include "engine/Renderer.h"

namespace ovlet {

/// A picture, centred on its object and tinted by `color`.
class Sprite : public Renderer {
 public:
  Sprite() = default;
  explicit Sprite(std::string_view name) { SetSprite(name); }

  /// Stretches the picture to this size; one with a sliced border keeps its corners.
  std::optional<Vec2> size;
  /// Scales whichever picture is shown, in proportion, to just fit this box.
  std::optional<Vec2> fit;
  /// The part that is drawn, in the sprite's unit square with y up. What sticks out of it is ignored.
  Rect clipRect{0, 0, 1, 1};
  bool flipX = false;
  bool additive = false;

  /// The empty name shows nothing.
  void SetSprite(std::string_view name) { picture_ = PictureCatalog::Current().Require(name); }
  std::string_view SpriteName() const { return picture_ ? std::string_view(picture_->name) : std::string_view(); }

  Bounds LocalBounds() const override;
  void Draw(DrawList& list, const Bounds& clip) const override;

 private:
  const Picture* picture_ = nullptr;
};

}  // namespace ovlet
