#include "engine/Resources.h"
#include "scenes/Screens.h"
#include "scenes/common/TopBar.h"

namespace ovlet {
namespace {

void BuildMapScreen(Object& screen) { AddTopBar(screen); }

}  // namespace

void RegisterMapScreen() { Screens::Register("MapScene", BuildMapScreen); }

}  // namespace ovlet
