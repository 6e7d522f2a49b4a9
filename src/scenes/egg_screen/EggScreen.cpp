/*
 * Registers the builder of the egg-playing screen, along with the templates for the things that
 * appear on it. BuildEggScreen adds the parts in a fixed order: the top bar, the interface root
 * for the controls, the games and dialogs, and last the OvletScene component. The bars and the
 * foot row are then built under that same root, and the scene keeps references to them in its
 * fields.
 */
#include "egg_screen/OvletScene.h"
#include "engine/Resources.h"
#include "scenes/Screens.h"
#include "scenes/common/TopBar.h"
#include "scenes/common/Widgets.h"
#include "scenes/egg_screen/EggScreenParts.h"
#include "scenes/egg_screen/ItemInfoWindow.h"
#include "scenes/egg_screen/Missiles.h"
#include "scenes/egg_screen/RewardBuff.h"
#include "scenes/egg_screen/TouchPowerBuff.h"
#include "scenes/hub/ItemWidgets.h"
#include "scenes/hub/QuickMenu.h"
#include "scenes/side_games/CatchingGames.h"
#include "scenes/side_games/FlyItems.h"
#include "scenes/side_games/GiftBoxGame.h"
#include "scenes/tutorials/Lessons.h"

namespace ovlet {
namespace {

// The slots and both round buttons stand at this height and the tooltip is offset from it, so the
// whole row moves with one number.
constexpr float FOOT_ROW = -5.55f;

void AddBars(OvletScene& scene) {
  scene.collBar = AddBar(*scene.root, "collBar", {.at = {-1.95f, 5.1f}, .size = {1.9f, 0.4f}, .fill = "bar_blue"});
  Object& collBar = scene.collBar->Owner();
  AddPicture(collBar, "icon", {.sprite = "icon_collection", .at = {-1.17f, 0}, .fit = 0.66f});
  scene.collBarValue = AddLabel(collBar, "collBarValue", {.style = theme::Count, .size = 0.26f});

  scene.hitBar = AddBar(*scene.root, "hitBar", {.at = {0, 4.25f}, .size = {5, 0.58f}, .fill = "bar_pink"});
  Object& hitBar = scene.hitBar->Owner();
  // The egg and gift icons share this place, so they are alternatives and would overlap if both
  // were visible. It is measured from the bar: -2.68 lies just past the end of a bar whose half
  // width is 2.5.
  constexpr Vec3 ICON_AT{-2.68f, 0.02f};
  scene.hitBarEggIcon =
      AddPicture(hitBar, "hitBarEggIcon", {.sprite = "icon_egg", .at = ICON_AT, .fit = 0.84f}).Owner();
  scene.hitBarBoxIcon =
      AddPicture(hitBar, "hitBarBoxIcon", {.sprite = "icon_gift", .at = ICON_AT, .fit = 0.9f}).Owner();
  scene.hitBarValue = AddLabel(hitBar, "hitBarValue", {.box = {4.1f, 0.42f}, .style = theme::Label});
  scene.giftOvletHpBarText = "? ? ?";
}

void AddFootRow(OvletScene& scene) {
  scene.itemSlots = AddEquipSlots(*scene.root, "itemSlots", 1.14f, {.at = {-1.7f, FOOT_ROW}, .scale = 0.78f});
  scene.itemBoxBtn =
      AddRoundButton(*scene.root, "itemBoxBtn", {.at = {1.3f, FOOT_ROW}, .icon = "icon_item_box", .key = "ITEM_BOX"});
  scene.collBtn =
      AddRoundButton(*scene.root, "collBtn", {.at = {2.75f, FOOT_ROW}, .icon = "icon_collection", .key = "COLLECTION"});

  // Lopsided, so that it stays on the screen above the leftmost slot.
  Object& tooltip = scene.root->AddChild("itemSlot_Tooltip", {0, FOOT_ROW + 1.38f, -1});
  // The bubble sits 1.4 to the right while its tail is shifted 1.4 to the left, so the tail comes
  // back to the tooltip's own x. Keep the two numbers opposite, or the tail no longer points at
  // the place where the tooltip is put.
  Object& bubble = AddBubble(tooltip, "bubble", {.at = {1.4f, 0}, .size = {4.1f, 0.86f}, .tailShift = -1.4f});
  scene.itemSlot_Tooltip = tooltip;
  scene.itemSlot_TooltipMsg =
      AddLabel(bubble, "itemSlot_TooltipMsg", {.at = {0, 0.03f}, .box = {3.7f, 0.36f}, .size = 0.27f});
}

void BuildEggScreen(Object& screen) {
  AddTopBar(screen);
  // Must come before the parts that take it as an argument, since they hang their controls under
  // it.
  Object& gameUiRoot = AddInterface(screen, "root", depth::CONTROLS);
  AddEggPlay(screen);
  AddGoldGame(screen);
  AddBombGoldGame(screen);
  AddMissiles(screen, gameUiRoot);
  AddFlyItems(screen);
  AddEggBreak(screen);
  AddItemInfoDialog(screen);
  AddNewMonsterDialog(screen);
  AddStageClearDialog(screen);
  AddQuickMenu(screen, QuickMenuExit::ToMap);
  AddTouchPowerBuff(screen, gameUiRoot);
  AddRewardBuff(gameUiRoot, {2.9f, 3.35f});
  AddGiftBoxGame(screen, gameUiRoot);
  AddEggScreenLessons(screen);

  // Last, so that whatever it sets up has started before it does.
  auto& scene = screen.AddChild("OvletScene").Add<OvletScene>();
  // AddBars and AddFootRow dereference scene.root, so it has to be set before either runs.
  scene.root = gameUiRoot;
  scene.giftOvletEndingMusic = "gift_box_ending";
  AddBars(scene);
  AddFootRow(scene);
}

}  // namespace

void RegisterEggScreen() {
  Screens::Register("OvletScene", BuildEggScreen);
  RegisterBombGoldGameTemplates();
  RegisterEggTemplates();
  RegisterStageBackgrounds();
  RegisterGiftBoxTemplates();
  RegisterRewardBuffTemplates();
}

}  // namespace ovlet
