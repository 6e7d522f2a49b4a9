#include "engine/Resources.h"
#include "scenes/Screens.h"
#include "scenes/common/TopBar.h"

namespace ovlet {
namespace {

void BuildItemBoxScreen(Object& screen) { AddTopBar(screen); }

}  // namespace

void RegisterItemBoxScreen() { Screens::Register("ItemBoxScene", BuildItemBoxScreen); }

}  // namespace ovlet
