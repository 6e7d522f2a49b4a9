#include "engine/Resources.h"
#include "scenes/Screens.h"
#include "scenes/common/TopBar.h"

namespace ovlet {
namespace {

void BuildLabScreen(Object& screen) { AddTopBar(screen); }

}  // namespace

void RegisterLabScreen() { Screens::Register("LaborScene", BuildLabScreen); }

}  // namespace ovlet
