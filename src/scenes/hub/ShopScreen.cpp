#include "scenes/Screens.h"
#include "scenes/common/TopBar.h"
#include "engine/Resources.h"

namespace ovlet {
namespace {

void BuildShopScreen(Object& screen) { AddTopBar(screen); }

}  // namespace

void RegisterShopScreen() { Screens::Register("ShopScene", BuildShopScreen); }

}  // namespace ovlet
