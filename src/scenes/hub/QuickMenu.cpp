/*
 * Builds the menu button and its window and wires both into one QuickMenuBox. The caller's choice
 * of exit sets the window's height first, and the rows are then hung from its top edge.
 */
#include "scenes/hub/QuickMenu.h"

#include "hub/popups/QuickMenuBox.h"
#include "scenes/common/Widgets.h"

namespace ovlet {
namespace {

// Holds views and no copies of the text, so the strings must outlive the call; the literals used
// below do.
struct VolumeRow {
  float y;
  std::string_view icon;
  std::string_view key;
  std::string_view fill;
};

Scrollbar& AddVolume(Object& box, std::string name, const VolumeRow& row) {
  Object& well = AddPicture(box, name + "Row", {.sprite = "well", .at = {0, row.y}, .size = Vec2{5.2f, 1.45f}}).Owner();
  AddPicture(well, "icon", {.sprite = row.icon, .at = {-1.95f, 0}, .fit = 0.95f});
  AddLabel(well, "caption", {.at = {0.5f, 0.39f}, .box = {3.4f, 0.4f}, .key = row.key, .align = Align::Left});
  return AddSlider(well, std::move(name), {.at = {0.5f, -0.22f}, .size = {3.5f, 0.42f}, .fill = row.fill});
}

}  // namespace

void AddQuickMenu(Object& screen, QuickMenuExit exit) {
  Object& object = AddInterface(screen, "QuickMenuBox");
  auto& menu = object.Add<QuickMenuBox>();
  menu.openBtn =
      AddRoundButton(object, "openBtn", {.at = {3.04f, 5.1f, depth::TOP_BAR}, .icon = "icon_menu", .diameter = 0.88f});

  // Rows are measured from the top edge, so they keep their distance from the title in either
  // window: 5.6 puts the edge at 2.8 and the music row at 1.25, while 4.35 puts them at 2.175 and
  // 0.625.
  const float height = exit == QuickMenuExit::ToMap ? 5.6f : 4.35f;
  const WindowParts window =
      AddWindow(object, "rootWin", {.size = {6.0f, height}, .title = "MENU", .z = depth::QUICK_MENU});
  menu.rootWin = window.root;
  menu.blackScreen = window.blackScreen;
  menu.closeBtn = window.AddCloseButton("closeBtn");

  const float top = height / 2;
  menu.musicSlider = AddVolume(window.box, "musicSlider", {top - 1.55f, "icon_music", "MUSIC", "bar_blue"});
  menu.soundSlider = AddVolume(window.box, "soundSlider", {top - 3.15f, "icon_sound", "SOUND", "bar_green"});
  // menu.exitBtn stays unset in this case, which code that uses it must allow for.
  if (exit == QuickMenuExit::None) return;
  menu.exitBtn = AddButton(
      window.box, "exitBtn",
      {.at = {0, 0.95f - top}, .size = {3.2f, 1.0f}, .key = "EXIT", .icon = "icon_map", .style = theme::Cancel});
}

}  // namespace ovlet
