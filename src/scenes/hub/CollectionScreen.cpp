#include "engine/Resources.h"
#include "scenes/Screens.h"
#include "scenes/common/TopBar.h"

namespace ovlet {
namespace {

void BuildCollectionScreen(Object& screen) { AddTopBar(screen); }

}  // namespace

void RegisterCollectionScreen() { Screens::Register("CollectionScene", BuildCollectionScreen); }

}  // namespace ovlet
