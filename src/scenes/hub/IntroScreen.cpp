#include "engine/Resources.h"
#include "scenes/Screens.h"
#include "scenes/common/TopBar.h"

namespace ovlet {
namespace {

void BuildIntroScreen(Object& screen) { AddTopBar(screen); }

}  // namespace

void RegisterIntroScreen() { Screens::Register("IntroScene", BuildIntroScreen); }

}  // namespace ovlet
