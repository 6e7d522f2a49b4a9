/*
 * Answers questions about the running game by walking the shown objects of the current world.
 * Whether something can be reached is decided by the engine's own Input::Pick, so these answers
 * agree with what a real touch would hit. Names and texts are gathered anew on every call and hold
 * only for that moment.
 */
#include "headless/Inspector.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/TextMesh.h"

namespace ovlet::inspect {
namespace {

std::optional<Vec2> PointThatPicks(const BoxCollider& collider) {
  if (!collider.IsTouchable()) return std::nullopt;
  const Bounds box = collider.WorldBounds().Intersection(VisibleArea(collider.Owner()));
  if (box.IsEmpty()) return std::nullopt;

  // Up to 81 points are tried, the centre first and then towards the edges. The outermost
  // fractions find a collider of which only a narrow rim is left uncovered.
  constexpr float FROM_THE_MIDDLE_OUT[] = {0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.06f, 0.94f, 0.015f, 0.985f};
  for (const float y : FROM_THE_MIDDLE_OUT) {
    for (const float x : FROM_THE_MIDDLE_OUT) {
      const Vec2 point = Affine::Onto(box).Point({x, y});
      // Lying inside the box is not enough, since another collider may take the touch at this
      // point.
      if (Engine::Current().input.Pick(point) == &collider) return point;
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<Object*> ShownObjects(std::string_view name) {
  std::vector<Object*> found;
  CurrentWorld().ForEachShown([&](Object& object) {
    if (object.name == name) found.push_back(&object);
  });
  return found;
}

bool IsShown(std::string_view name) { return !ShownObjects(name).empty(); }

std::vector<std::string> ShownTexts() {
  std::vector<std::string> texts;
  CurrentWorld().ForEachShown([&](Object& object) {
    const auto* mesh = object.Find<TextMesh>();
    // A hidden mesh counts as empty, and empty texts are left out.
    if (std::string text = mesh && mesh->visible ? mesh->ShownText() : ""; !text.empty())
      texts.push_back(std::move(text));
  });
  return texts;
}

bool ShowsText(std::string_view part) {
  // The part must lie within a single text; words spread over two meshes do not match.
  return std::ranges::any_of(ShownTexts(), [&](const std::string& text) { return text.find(part) != text.npos; });
}

std::set<std::string_view> ShownPictures() {
  std::set<std::string_view> shown;
  CurrentWorld().ForEachShown([&](Object& object) {
    if (const auto* sprite = object.Find<Sprite>(); sprite && sprite->visible) shown.insert(sprite->SpriteName());
  });
  return shown;
}

bool ShowsPicture(std::string_view name) { return ShownPictures().contains(name); }

std::optional<Vec2> ReachablePoint(Object& object) {
  // Searches the children too, so an object without a collider of its own can be reached through
  // one below it.
  for (const auto& collider : object.FindAllInTree<BoxCollider>()) {
    if (const auto point = PointThatPicks(*collider)) return point;
  }
  return std::nullopt;
}

std::optional<Vec2> ReachablePoint(std::string_view name) {
  // Several objects may share the name; covered ones are passed over until one can be touched.
  for (Object* object : ShownObjects(name)) {
    if (const auto point = ReachablePoint(*object)) return point;
  }
  return std::nullopt;
}

std::vector<Control> ReachableControls() {
  std::vector<Control> controls;
  CurrentWorld().ForEachShown([&](Object& object) {
    // Looks only at the object's own collider. The walk comes to shown children by themselves, so
    // searching the tree here would list them twice.
    const auto* collider = object.Find<BoxCollider>();
    if (const auto point = collider ? PointThatPicks(*collider) : std::nullopt)
      controls.push_back({object.name, *point});
  });
  return controls;
}

}  // namespace ovlet::inspect
