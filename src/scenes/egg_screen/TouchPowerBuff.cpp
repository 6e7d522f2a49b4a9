/*
 * Sets up the touch-power buff: its manager, an icon with a counter among the game's controls, and
 * two dialogs of nearly the same design. The manager holds references to all of them, and its
 * settings are given here as well. The icon goes under the game's interface root, while the
 * dialogs hang from the manager's own object.
 */
#include "scenes/egg_screen/TouchPowerBuff.h"

#include "egg_screen/touch_power_buff/TouchPowerBuffManager.h"
#include "scenes/common/Effects.h"
#include "scenes/common/SharedTemplates.h"
#include "scenes/common/Widgets.h"
#include "uikit/PopUp.h"
#include "uikit/pvLocalizedSprite.h"

namespace ovlet {
namespace {

void AddIcon(TouchPowerBuffManager& buff, Object& gameUiRoot) {
  Object& icon = gameUiRoot.AddChild("buffImageButton", {-2.9f, 3.35f});
  // Starts out of sight; the whole group, with its rays, plate and touch area, appears when this
  // object is shown.
  icon.Hide();
  AddRays(icon, "rays", {}, 1.6f);
  AddPicture(icon, "icon", {.sprite = "icon_touch_power_buff", .fit = 1.04f}).Owner().Add<PopUp>(0.3f, 0.4f);
  Object& plate =
      AddPicture(icon, "plate", {.sprite = "plate", .at = {0.4f, -0.36f}, .size = Vec2{0.56f, 0.44f}}).Owner();
  buff.buffCountLabel = AddLabel(plate, "buffCountLabel", {.box = {0.48f, 0.34f}, .style = theme::Count});
  buff.buffImageButton = MakeButton(icon, {1.1f, 1.1f});
}

/// The buff's sign over a message. Only the announcement has a title.
pvDialog& AddBuffDialog(Object& parent, std::string name, bool hasTitle) {
  Object& object = parent.AddChild(std::move(name));
  const WindowParts window =
      AddWindow(object, "rootWindow",
                {.size = {6.3f, hasTitle ? 6.0f : 5.6f}, .blankTitle = hasTitle, .z = depth::WINDOW - 0.2f});
  // Both dialogs are laid out from the bottom edge, so the sign, the well and the button keep
  // their spacing and the extra 0.4 of the titled window is left at the top. The sign is at -3 +
  // 4.15 = 1.15 in that one and at 1.35 in the other.
  const float foot = -window.size.y / 2;

  const Vec3 signAt{0, foot + 4.15f};
  AddRays(window.box, "rays", signAt, 2.5f, theme::PANEL_RAYS);
  AddEffect(window.box, "twinkle", fx::Twinkle({5.4f, 2.1f}, {theme::AMBER}), signAt).playOnEnable = true;
  Object& sign = AddPicture(window.box, "buffSign", {.at = signAt, .fit = 4.4f}).Owner();
  sign.Add<pvLocalizedSprite>().localizationKey = "TOUCH_POWER_BUFF_IMG";
  MakeBob(sign, 0.08f);

  pvDialog& dialog = MakeDialog(object, window);
  Sprite& well = AddPicture(window.box, "well", {.sprite = "well", .at = {0, foot + 2.35f}, .size = Vec2{5.3f, 1.35f}});
  dialog.msgTxt = AddLabel(well.Owner(), "msgTxt", {.box = {5.0f, 1.15f}, .style = theme::Heading});
  dialog.yesBtn = window.AddOkButton("yesBtn");
  return dialog;
}

}  // namespace

void AddTouchPowerBuff(Object& screen, Object& gameUiRoot) {
  Object& object = screen.AddChild("TouchPowerBuffManager");
  auto& buff = object.Add<TouchPowerBuffManager>();
  buff.giveBuffCount = 5;
  buff.powerMultipleValue = 2;
  AddIcon(buff, gameUiRoot);
  // The message box component joins the dialog on the same object, whereas the info window below
  // is used as a plain dialog.
  buff.buffMessageBox = AddBuffDialog(object, "buffMessageBox", true).Owner().Add<TouchPowerBuffGetMessageBox>();
  buff.buffInfoDialog = AddBuffDialog(object, "buffInfoDialog", false);
}

}  // namespace ovlet
