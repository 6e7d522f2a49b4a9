/*
 * Collects the renderers that a world shows, sorts them into painting order and has each append
 * its own draws to the list, limited to the area its ancestors leave open.
 */
#include "engine/Renderer.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/World.h"

namespace ovlet {

Bounds VisibleArea(const Object& object) {
  Bounds area = Camera::VIEW;
  // The walk starts at the object itself, so its own `clip` counts as well as those above it.
  for (const Object* above = &object; above; above = above->Parent()) {
    if (above->clip) area = area.Intersection(above->LocalToWorld().Box(*above->clip));
  }
  return area;
}

void CollectDrawList(const World& world, DrawList& list) {
  struct Entry {
    Layer layer;
    int depth;
    const Renderer* renderer;
  };
  std::vector<Entry> entries;
  world.ForEachShown([&](Object& object) {
    for (const auto& component : object.Components()) {
      const auto* renderer = dynamic_cast<const Renderer*>(component.get());
      if (!renderer || !renderer->visible || renderer->color.a == 0) continue;
      entries.push_back({object.DrawnLayer(), object.Depth(), renderer});
    }
  });
  // The sort must be stable: entries equal in layer and depth keep the order in which the walk met
  // them.
  std::ranges::stable_sort(entries, [](const Entry& a, const Entry& b) {
    return a.layer != b.layer ? a.layer < b.layer : a.depth > b.depth;
  });

  list.clear();
  for (const Entry& entry : entries) entry.renderer->Draw(list, VisibleArea(entry.renderer->Owner()));
}

}  // namespace ovlet
