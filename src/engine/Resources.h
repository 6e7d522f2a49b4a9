#pragma once

#include <string>
#include <string_view>

#include "engine/World.h"

namespace ovlet {

/// Makes an object in the loaded screen. Its components are awake when this returns.
Object& NewObject(std::string name, const Builder& builder = {});

/// The first shown component of that type in the loaded screen or among the kept objects, or null.
template <class T>
T* FindShownComponent();

/// The game's templates, by resource path. To clone one is to call its builder again.
struct Resources {
  static void Register(std::string path, Builder builder);
  static bool Exists(std::string_view path);

  /// A new object in the loaded screen, named after the path's last part. An unknown path is an error.
  static Object& Instantiate(std::string_view path);

  template <class T>
  static T& Instantiate(std::string_view path) {
    return Instantiate(path).Get<T>();
  }
};

/// A template that a scene hands to a component as a field, such as the effect that a pool is made of.
/// The builder puts a `T` on the object it is given.
template <class T>
struct Template {
  std::string name;
  Builder builder;

  T& Clone() const { return NewObject(name, builder).template Get<T>(); }
};

struct Screens {
  static void Register(std::string name, Builder builder);
  static bool Exists(std::string_view name);
  /// Replaces the loaded screen at the end of the step. An unknown name is an error.
  static void Load(std::string name);
  static const std::string& LoadedName();
  /// Raised after the old screen is gone and before the new one is built.
  static Event<>& OnChanged();
};

World& CurrentWorld();

template <class T>
T* FindShownComponent() {
  T* found = nullptr;
  CurrentWorld().ForEachShown([&](Object& object) { found = found ? found : object.Find<T>(); });
  return found;
}

}  // namespace ovlet
