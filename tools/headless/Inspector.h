#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"

/// The running game as a player finds it: what can be read, and what a finger can reach.
namespace ovlet::inspect {

/// In tree order.
std::vector<Object*> ShownObjects(std::string_view name);
bool IsShown(std::string_view name);

/// Without colour codes, and only as far as typed.
std::vector<std::string> ShownTexts();
bool ShowsText(std::string_view part);

/// The names of the pictures that shown sprites show.
std::set<std::string_view> ShownPictures();
bool ShowsPicture(std::string_view name);

/// A point where a finger would pick `object`, or something inside it; its middle if that will do.
std::optional<Vec2> ReachablePoint(Object& object);
/// The same for the first shown object of that name that is not covered.
std::optional<Vec2> ReachablePoint(std::string_view name);

struct Control {
  std::string name;
  Vec2 at;
};

/// Every collider that a finger can reach.
std::vector<Control> ReachableControls();

}  // namespace ovlet::inspect
