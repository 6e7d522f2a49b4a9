/*
 * Builds and rearranges the object tree, in which each parent owns its children and a child points
 * back at its parent. World placement is worked out on demand by walking up the parents, while
 * visibility is cached in `shown_` and must be refreshed whenever a flag or a parent changes.
 * Destruction is only queued here, with the world.
 */
#include "engine/Object.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.h"

namespace ovlet {

Object& Object::AddChild(std::string childName, Vec3 localPosition) {
  Object& child = *children_.emplace_back(std::make_unique<Object>(std::move(childName)));
  child.parent_ = this;
  child.position_ = localPosition;
  child.shown_ = shown_;
  return child;
}

// Needs a parent. The caller takes over ownership and must settle `shown_` and the position, which
// still reflect the old parent.
std::unique_ptr<Object> Object::Detach() {
  auto& siblings = parent_->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  std::unique_ptr<Object> self = std::move(*place);
  siblings.erase(place);
  parent_ = nullptr;
  return self;
}

void Object::SetParent(Object& parent) {
  if (&parent == parent_) return;
  if (!parent_ || parent.IsWithin(*this)) {
    throw std::logic_error(fmt::format("\"{}\" cannot be put inside \"{}\"", name, parent.name));
  }
  // Read before `Detach` clears the parent, and written back once the new one is set. Rotation and
  // scale stay local, so the object may turn or change size on screen.
  const Vec3 world = Position();
  parent.children_.push_back(Detach());
  parent_ = &parent;
  SetPosition(world);
  RefreshShown();
}

void Object::KeepAcrossScreens() { SetParent(Engine::Current().world.KeptRoot()); }

void Object::Destroy() {
  if (!parent_) throw std::logic_error(fmt::format("\"{}\" is a whole screen, which only a screen load ends", name));
  Engine::Current().world.QueueDestroy(*this);
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void Object::SetActive(bool active) {
  active_ = active;
  RefreshShown();
}

void Object::RefreshShown() {
  // Descendants depend on this flag and their own, so when it stays the same there is nothing to
  // update below.
  if (shown_ == (active_ && !dying_ && (!parent_ || parent_->shown_))) return;

  // Every flag is settled before any handler runs, since a handler may look at its neighbours, or
  // show, hide and move them in turn.
  std::vector<Component*> affected;
  ForEach([&](Object& object) {
    object.shown_ = object.active_ && !object.dying_ && (!object.parent_ || object.parent_->shown_);
    for (const auto& component : object.components_) {
      if (!object.shown_) component->StopRoutines();
      affected.push_back(component.get());
    }
  });
  for (Component* component : affected) component->SyncEnabled();
}

Layer Object::DrawnLayer() const { return layer_ ? *layer_ : parent_ ? parent_->DrawnLayer() : Layer::Default; }

Component& Object::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components_.emplace_back(std::move(component));
  attached.owner_ = this;
  Engine::Current().world.Adopt(attached);
  return attached;
}

void Object::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(fmt::format("\"{}\" has no component {}", name, type.name()));
}

Vec3 Object::Position() const {
  return parent_ ? Vec3(parent_->LocalToWorld().Point(position_.XY()), WorldZ()) : position_;
}

void Object::SetPosition(Vec3 world) {
  // Under a parent at x 2 with scale 2, world x 6 is stored as (6 - 2) / 2 = 2. z is only
  // subtracted, since it is never scaled.
  position_ = parent_ ? Vec3(parent_->LocalToWorld().Inverse().Point(world.XY()), world.z - parent_->WorldZ()) : world;
}

void Object::Translate(Vec2 offset) {
  float degrees = 0;
  // Summing rotations alone leaves scale out of the direction. The parent's inverse then cancels
  // its scale: under an unrotated parent of scale 2, an offset of 1 adds 0.5 to the local
  // position.
  for (const Object* object = this; object; object = object->parent_) degrees += object->rotation_;
  const Vec2 world = Affine::From({}, degrees, {1, 1}).Vector(offset);
  position_ = position_ + Vec3(parent_ ? parent_->LocalToWorld().Inverse().Vector(world) : world);
}

}  // namespace ovlet
