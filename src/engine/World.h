#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace ovlet {

/// Fills an empty object with children and components. Screens and templates are such functions.
using Builder = std::function<void(Object&)>;

/// Owns every object, and runs the components' handlers in their order.
class World {
 public:
  World();

  /// Parent of everything that belongs to the loaded screen; it carries the screen's name.
  Object& ScreenRoot() const { return *screen_; }
  /// Parent of everything that outlives screens.
  Object& KeptRoot() const { return *kept_; }

  /// Runs `builder` on `object`, then `OnCreate` on every component it added, then `OnEnable`.
  void Build(Object& object, const Builder& builder);
  /// Destroys the loaded screen and leaves an empty one of that name.
  void ReplaceScreen(std::string name);
  void StartNewComponents();
  void Update();
  void DestroyQueued();
  /// Tells every component that the application quits, then destroys everything.
  void Quit();

  /// Visits the shown objects, parents first, in the order that settles ties of depth.
  template <class Visit>
  void ForEachShown(Visit&& visit) const {
    VisitShown(*screen_, visit);
    VisitShown(*kept_, visit);
  }

 private:
  friend class Component;
  friend class Object;

  template <class Visit>
  static void VisitShown(Object& object, Visit& visit) {
    if (!object.IsShown()) return;
    visit(object);
    for (const auto& child : object.Children()) VisitShown(*child, visit);
  }

  void Adopt(Component& component);
  void Awaken(const std::vector<Ref<Component>>& batch);
  void QueueStart(Component& component) { toStart_.emplace_back(component); }
  void QueueDestroy(Object& object) { toDestroy_.emplace_back(object); }
  static void Retire(Object& object);

  std::unique_ptr<Object> screen_;
  std::unique_ptr<Object> kept_;
  std::vector<Ref<Component>>* building_ = nullptr;
  std::uint64_t builtCount_ = 0;
  std::vector<Ref<Component>> toStart_;
  std::vector<Ref<Component>> updating_;
  std::vector<Ref<Object>> toDestroy_;
};

}  // namespace ovlet
