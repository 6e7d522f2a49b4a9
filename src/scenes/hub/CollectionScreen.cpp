#include "scenes/Screens.h"
#include "scenes/common/TopBar.h"
#include "engine/Resources.h"

namespace ovlet {
namespace {

void BuildCollectionScreen(Object& screen) { AddTopBar(screen); }

}  // namespace

void RegisterCollectionScreen() { Screens::Register("CollectionScene", BuildCollectionScreen); }

}  // namespace ovlet
