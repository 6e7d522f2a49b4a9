/*
 * Lays out the rows at the top of a screen, each under its own interface object, so that the
 * counters at depth -1.5 stand in front of the header at -0.1.
 */
#include "scenes/common/TopBar.h"

#include "scenes/common/Widgets.h"
#include "uikit/TopGIB.h"

namespace ovlet {

void AddTopBar(Object& screen) {
  Object& row = AddInterface(screen, "TopGIB", depth::TOP_BAR);
  float left = -3.52f;
  const auto addCounter = [&](const char* name, const char* icon, float width) -> TextMesh& {
    // Each call starts where the last one ended, so the order of the calls is the order on screen.
    // The first counter is centred at -3.52 + 0.96 = -2.56 and moves `left` on to -1.56.
    const float middle = std::exchange(left, left + width + 0.04f) + width / 2;
    return AddAmount(row, name, {.icon = icon, .at = {middle, 5.96f}, .width = width, .dark = true});
  };
  auto& bar = row.Add<TopGIB>();
  bar.touchPowerTxt = addCounter("touchPowerTxt", "icon_power", 1.92f);
  bar.gemTxt = addCounter("gemTxt", "icon_gem", 1.36f);
  bar.stoneTxt = addCounter("stoneTxt", "icon_stone", 1.42f);
  bar.goldTxt = addCounter("goldTxt", "icon_gold", 2.18f);
}

pvButton& AddHeader(Object& parent, std::string exitName, std::string_view titleKey) {
  constexpr float ROW = 5.12f;
  Object& row = AddInterface(parent, "header", depth::CONTROLS);
  AddSign(row, "screenTitle", {0, ROW}, 3.8f, titleKey);
  return AddRoundButton(row, std::move(exitName), {.at = {-3.0f, ROW}, .icon = "icon_back", .diameter = 0.88f});
}

}  // namespace ovlet
