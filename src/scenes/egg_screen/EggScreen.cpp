#include "engine/Resources.h"
#include "scenes/Screens.h"
#include "scenes/common/TopBar.h"

namespace ovlet {
namespace {

void BuildEggScreen(Object& screen) { AddTopBar(screen); }

}  // namespace

void RegisterEggScreen() { Screens::Register("OvletScene", BuildEggScreen); }

}  // namespace ovlet
