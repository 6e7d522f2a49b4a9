#pragma once

#include "scenes/common/Widgets.h"
#include "uikit/pvDialog.h"

namespace ovlet {

/// Gives `object` a dialog in `window`. Its message and its buttons are the caller's to add.
pvDialog& MakeDialog(Object& object, const WindowParts& window);

/// Registers the templates that belong to no one screen: the shared dialogs and the toast, the guide
/// widgets, common effects, and the pictures of monsters and items.
void RegisterSharedTemplates();

}  // namespace ovlet
