#pragma once

#include "engine/DrawList.h"
#include "engine/Object.h"

namespace ovlet {

class World;

/// A component that draws.
class Renderer : public Component {
 public:
  /// Hides the drawing alone: the object stays shown, and its routines run on.
  bool visible = true;
  Color color;

  /// In the object's own space.
  virtual Bounds LocalBounds() const = 0;
  Bounds WorldBounds() const { return Owner().LocalToWorld().Box(LocalBounds()); }

  virtual void Draw(DrawList& list, const Bounds& clip) const = 0;
};

/// The part of the view in which `object` can be seen and touched, once its ancestors have clipped it.
Bounds VisibleArea(const Object& object);

/// Replaces `list` with what `world` shows: by layer, then from far to near, then in tree order.
void CollectDrawList(const World& world, DrawList& list);

}  // namespace ovlet
