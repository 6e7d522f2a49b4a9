#pragma once

namespace ovlet {

// Each registers its screen, and the templates that belong to it.
void RegisterEggScreen();
void RegisterMapScreen();
void RegisterItemBoxScreen();
void RegisterShopScreen();
void RegisterSmithyScreen();
void RegisterLabScreen();
void RegisterCollectionScreen();
void RegisterIntroScreen();

}  // namespace ovlet
