#pragma once

#include <deque>
#include <string_view>

#include "engine/Renderer.h"

namespace ovlet {

/// A tapering streak along the path that its object has just been moved on.
class TrailRenderer : public Renderer {
 public:
  /// `dotSprite` is a disc: its middle makes the streak and all of it the joints.
  explicit TrailRenderer(std::string_view dotSprite) : dot_(PictureCatalog::Current().Require(dotSprite)) {}

  /// Seconds until a point of the path has faded.
  float time = 0.2f;
  float width = 0.2f;

  Bounds LocalBounds() const override { return {}; }
  void Draw(DrawList& list, const Bounds& clip) const override;

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  struct Point {
    Vec2 position;
    double at;
  };

  const Picture* dot_;
  std::deque<Point> path_;
  Vec2 lastPosition_;
};

}  // namespace ovlet
