#include "scenes/Screens.h"
#include "scenes/common/TopBar.h"
#include "engine/Resources.h"

namespace ovlet {
namespace {

void BuildMapScreen(Object& screen) { AddTopBar(screen); }

}  // namespace

void RegisterMapScreen() { Screens::Register("MapScene", BuildMapScreen); }

}  // namespace ovlet
