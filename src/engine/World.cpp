/*
 * Takes components from building to destruction and calls their handlers on the way. `Build`
 * collects a batch, `Awaken` creates and enables it, and `StartNewComponents` moves queued
 * components into the list that `Update` walks. Destruction is queued as well, and `Retire` runs
 * `OnDestroy` while the tree is still whole.
 */
#include "engine/World.h"

#include <algorithm>

namespace ovlet {

World::World() : screen_(std::make_unique<Object>("")), kept_(std::make_unique<Object>("Kept")) {}

void World::Build(Object& object, const Builder& builder) {
  // A template used inside another builder is part of that one, and wakes with it.
  if (building_) return builder(object);

  std::vector<Ref<Component>> batch;
  building_ = &batch;
  try {
    builder(object);
  } catch (...) {
    // `batch` dies with this call, so the pointer must not outlive it when the builder throws.
    building_ = nullptr;
    throw;
  }
  building_ = nullptr;
  Awaken(batch);
}

void World::Adopt(Component& component) {
  component.buildOrder_ = ++builtCount_;
  if (building_) {
    building_->emplace_back(component);
  } else {
    Awaken({Ref<Component>(component)});
  }
}

void World::Awaken(const std::vector<Ref<Component>>& batch) {
  // A pass of its own, so each component of the batch has had `OnCreate` before the first is
  // enabled.
  for (const auto& component : batch) Guarded([&] { component->OnCreate(); });
  for (const auto& component : batch) {
    component->awake_ = true;
    component->SyncEnabled();
  }
}

void World::StartNewComponents() {
  // Repeats because an `OnStart` may bring in further components.
  while (!toStart_.empty()) {
    auto batch = std::exchange(toStart_, {});
    std::erase_if(batch, [](const auto& component) { return !component; });
    std::ranges::sort(batch, {}, [](const auto& component) { return component->buildOrder_; });
    for (const auto& component : batch) {
      // A disabled component leaves the queue unstarted and has to be queued again to start.
      if (component->started_ || !component->enabled_) continue;
      component->started_ = true;
      updating_.push_back(component);
      Guarded([&] { component->OnStart(); });
    }
  }
}

void World::Update() {
  for (const auto& ref : updating_) {
    Component* component = ref.Get();
    if (component && component->enabled_) Guarded([&] { component->OnUpdate(); });
  }
  // Disabled components stay in the list and resume once enabled.
  std::erase_if(updating_, [](const auto& component) { return !component || !component->wantsUpdate_; });
}

void World::Retire(Object& object) {
  object.dying_ = true;
  object.RefreshShown();
  for (const auto& component : object.FindAllInTree<Component>()) {
    if (component->awake_) Guarded([&] { component->OnDestroy(); });
  }
}

void World::DestroyQueued() {
  while (!toDestroy_.empty()) {
    for (const auto& object : std::exchange(toDestroy_, {})) {
      // The object may have gone already, for instance along with its parent.
      if (!object) continue;
      Retire(*object);
      object->Detach().reset();
    }
  }
}

void World::ReplaceScreen(std::string name) {
  // What the old screen's last handlers make belongs to the next screen, under the old name meanwhile.
  const auto old = std::exchange(screen_, std::make_unique<Object>(screen_->name));
  Retire(*old);
  screen_->name = std::move(name);
}

void World::Quit() {
  for (Object* root : {screen_.get(), kept_.get()}) {
    // Both trees hear of the quit before anything in them is destroyed.
    for (const auto& component : root->FindAllInTree<Component>()) Guarded([&] { component->OnQuit(); });
  }
  ReplaceScreen("");
  Retire(*kept_);
}

}  // namespace ovlet
