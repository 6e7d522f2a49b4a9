/*
 * Reaches the running engine's tables of templates and screens, and builds objects under the
 * loaded screen's root. Templates are built at once, while a screen change is only noted for
 * later.
 */
#include "engine/Resources.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/Engine.h"

namespace ovlet {

World& CurrentWorld() { return Engine::Current().world; }

Object& NewObject(std::string name, const Builder& builder) {
  Object& object = CurrentWorld().ScreenRoot().AddChild(std::move(name));
  if (builder) CurrentWorld().Build(object, builder);
  return object;
}

void Resources::Register(std::string path, Builder builder) {
  // Registering a path again replaces its builder.
  Engine::Current().templates[std::move(path)] = std::move(builder);
}

bool Resources::Exists(std::string_view path) { return Engine::Current().templates.contains(path); }

Object& Resources::Instantiate(std::string_view path) {
  const auto& templates = Engine::Current().templates;
  const auto found = templates.find(path);
  if (found == templates.end()) throw std::out_of_range(fmt::format("there is no template \"{}\"", path));
  // "fx/Spark" names the object "Spark". Without a slash `rfind` gives `npos`, and adding 1 wraps
  // to 0, so the whole path is the name.
  return NewObject(std::string(path.substr(path.rfind('/') + 1)), found->second);
}

void Screens::Register(std::string name, Builder builder) {
  Engine::Current().screens[std::move(name)] = std::move(builder);
}

bool Screens::Exists(std::string_view name) { return Engine::Current().screens.contains(name); }

void Screens::Load(std::string name) {
  if (!Exists(name)) throw std::out_of_range(fmt::format("there is no screen \"{}\"", name));
  // Only the name is kept, so of several loads before the change the last one wins.
  Engine::Current().nextScreen = std::move(name);
}

const std::string& Screens::LoadedName() { return CurrentWorld().ScreenRoot().name; }

Event<>& Screens::OnChanged() { return Engine::Current().onScreenChanged; }

}  // namespace ovlet
