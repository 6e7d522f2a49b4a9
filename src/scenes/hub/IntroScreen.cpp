#include "scenes/Screens.h"
#include "scenes/common/TopBar.h"
#include "engine/Resources.h"

namespace ovlet {
namespace {

void BuildIntroScreen(Object& screen) { AddTopBar(screen); }

}  // namespace

void RegisterIntroScreen() { Screens::Register("IntroScene", BuildIntroScreen); }

}  // namespace ovlet
