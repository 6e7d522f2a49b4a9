#include "engine/Resources.h"
#include "scenes/Screens.h"
#include "scenes/common/TopBar.h"

namespace ovlet {
namespace {

void BuildShopScreen(Object& screen) { AddTopBar(screen); }

}  // namespace

void RegisterShopScreen() { Screens::Register("ShopScene", BuildShopScreen); }

}  // namespace ovlet
