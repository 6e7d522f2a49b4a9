#pragma once

#include "uikit/pvDialog.h"

/// The map's windows, each with the button that opens it, if it has one.
namespace ovlet {

void AddDailyGift(Object& screen);
void AddNotice(Object& screen);
pvDialog& AddQuitDialog(Object& screen);

}  // namespace ovlet
