#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace ovlet {

/// Drawing goes by layer first, then by z. Touch looks at z alone.
enum class Layer { Background, Default, FX, UI, TUTORIAL, Dialog };

/// A named place in the screen's tree, which carries components and children.
///
/// At equal layer and z a later object covers an earlier one, so a child needs no z of its own to
/// stand in front of its parent. z adds up along the tree and is never scaled.
class Object final : public Tracked {
 public:
  explicit Object(std::string objectName) : name(std::move(objectName)) {}

  std::string name;
  std::string tag;
  /// Hides whatever this object and its descendants draw outside this local box, and its touches too.
  std::optional<Bounds> clip;

  // The tree

  Object& AddChild(std::string childName, Vec3 localPosition = {});
  Object* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
  /// Moves under `parent` and keeps the world position.
  void SetParent(Object& parent);
  /// Leaves the screen's tree, so that the next screen load does not destroy it.
  void KeepAcrossScreens();
  /// Destroys the object and its descendants at the end of the step.
  void Destroy();
  /// True for `ancestor` itself too.
  bool IsWithin(const Object& ancestor) const;

  /// Visits this object and its descendants, hidden ones included, parents first.
  template <class Visit>
  void ForEach(Visit&& visit) {
    visit(*this);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->ForEach(visit);
  }

  // Showing

  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  void SetActive(bool active);
  /// The object's own flag.
  bool IsActive() const { return active_; }
  /// Active, with every ancestor active too.
  bool IsShown() const { return shown_; }

  /// Descendants without a layer of their own follow.
  void SetLayer(Layer layer) { layer_ = layer; }
  Layer DrawnLayer() const;

  // Components

  /// While a screen or template is being built the handlers wait until it stands; otherwise
  /// `OnCreate` and `OnEnable` run before this returns.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  /// The first component of that type, or null.
  template <class T>
  T* Find() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  /// The first component of that type; to have none is an error.
  template <class T>
  T& Get() const {
    T* found = Find<T>();
    if (!found) ThrowMissing(typeid(T));
    return *found;
  }

  /// Every component of that type on this object and its descendants, hidden ones included.
  template <class T>
  std::vector<Ref<T>> FindAllInTree() {
    std::vector<Ref<T>> all;
    ForEach([&](Object& object) {
      for (const auto& component : object.components_) {
        if (auto* found = dynamic_cast<T*>(component.get())) all.emplace_back(found);
      }
    });
    return all;
  }

  /// The first of those, or null.
  template <class T>
  T* FindInTree() const {
    T* found = Find<T>();
    for (std::size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->FindInTree<T>();
    return found;
  }

  // Placing

  Vec3 LocalPosition() const { return position_; }
  void SetLocalPosition(Vec3 position) { position_ = position; }
  Vec3 Position() const;
  void SetPosition(Vec3 world);
  /// The world z in ten-thousandths, so that depths which differ by float rounding alone are a tie.
  int Depth() const { return static_cast<int>(std::lround(WorldZ() * 10000)); }
  /// Moves along the object's own axes, in world units whatever its scale.
  void Translate(Vec2 offset);

  Vec2 Scale() const { return scale_; }
  void SetScale(Vec2 scale) { scale_ = scale; }
  void SetScale(float scale) { scale_ = {scale, scale}; }

  /// Degrees counter-clockwise, relative to the parent.
  float Rotation() const { return rotation_; }
  void SetRotation(float degrees) { rotation_ = degrees; }
  void Rotate(float degrees) { rotation_ = std::fmod(rotation_ + degrees, 360.0f); }

  Affine LocalToParent() const { return Affine::From(position_.XY(), rotation_, scale_); }
  Affine LocalToWorld() const { return parent_ ? parent_->LocalToWorld() * LocalToParent() : LocalToParent(); }

 private:
  friend class World;

  Component& Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Object> Detach();
  float WorldZ() const { return parent_ ? parent_->WorldZ() + position_.z : position_.z; }
  void RefreshShown();
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 position_;
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  std::optional<Layer> layer_;
  bool active_ = true;
  bool shown_ = true;
  bool dying_ = false;
};

}  // namespace ovlet
