#include "engine/Resources.h"
#include "scenes/Screens.h"
#include "scenes/common/TopBar.h"

namespace ovlet {
namespace {

void BuildSmithyScreen(Object& screen) { AddTopBar(screen); }

}  // namespace

void RegisterSmithyScreen() { Screens::Register("SmithyScene", BuildSmithyScreen); }

}  // namespace ovlet
