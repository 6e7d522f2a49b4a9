/*
 * Builds the smithy: the smith's panel, the grid of owned items, the question before an enchant
 * and the two screens that go with the enchant itself. Panel and question show the same three
 * costs, laid out by one helper. The forging animation and the success screen are siblings under
 * one controller, with a white flash in front of both to cover the change from one to the other.
 */
#include "engine/Camera.h"
#include "hub/smithy/EnchantController.h"
#include "hub/smithy/EnchantDialog.h"
#include "hub/smithy/SmithyMyItemDisplay.h"
#include "hub/smithy/SmithyNpcUI.h"
#include "hub/smithy/SmithyScene.h"
#include "scenes/Screens.h"
#include "scenes/common/Effects.h"
#include "scenes/common/TopBar.h"
#include "scenes/hub/ItemWidgets.h"
#include "uikit/PopUp.h"
#include "uikit/pvTransformHelper.h"

namespace ovlet {
namespace {

/// An enchant shuts off the panel and the grid, but neither the top bar nor the way out.
constexpr float ENCHANT_DEPTH = -1.3f;

// Returned by value, so the room and the forging screen each have their own copy. It loops for as
// long as its object is active, and the directions fan out by 20 to either side of 90.
Effect Embers() {
  return {{.sprites = {"fx_dot", "fx_spark"},
           .colors = {theme::GOLD, theme::AMBER},
           .rate = 7,
           .loop = true,
           .area = {1.4f, 0.3f},
           .life = {0.9f, 1.6f},
           .size = {0.08f, 0.22f},
           .speed = {0.6f, 1.3f},
           .direction = {70, 110},
           .fadeIn = 0.2f}};
}

/// Gives a panel or a dialog its three costs, in a row 4.1 wide around `at`.
void AddCosts(auto& owner, Object& parent, Vec3 at) {
  // SmithyNpcUI and EnchantDialog both come through here; all that is asked of an owner is these
  // three members. Places are middles, which leaves gaps of 0.06: gems span -2.05 to -1.07, stones
  // -1.01 to 0.11 and gold 0.17 to 2.05.
  owner.costGem = AddAmount(parent, "costGem", {.icon = "icon_gem", .at = at + Vec3{-1.56f, 0}, .width = 0.98f});
  owner.costStone = AddAmount(parent, "costStone", {.icon = "icon_stone", .at = at + Vec3{-0.45f, 0}, .width = 1.12f});
  owner.costGold = AddAmount(parent, "costGold", {.icon = "icon_gold", .at = at + Vec3{1.11f, 0}, .width = 1.88f});
}

void AddSmith(Object& screen) {
  auto& panel = AddInterface(screen, "SmithyNpcUI", depth::CONTROLS).Add<SmithyNpcUI>();
  // Has to stay ahead of the lines that follow greetMentRoot and itemInfoRoot, since nothing else
  // here sets them.
  AddKeeper(panel, "npc_smithy", "SMITHT_NPC_NAME", "SMITHY_WELCOME2");
  AddKeeperSpeech(*panel.greetMentRoot, "greeting", "SMITHY_WELCOME");

  Object& view = *panel.itemInfoRoot;
  const ItemPicture picture = AddItemPicture(AddTileGround(view, "tile", CARD_TILE, ITEM_TILE_SIZE));
  panel.itemImg = picture.itemImg;
  panel.itemLevel = picture.itemLevel;
  panel.itemName = AddCardName(view, "itemName");
  panel.currAbility = AddCardDescription(view, "currAbility");
  // A root of their own lets the three costs be hidden in one go. They have to give way to
  // maxEnchantedMsg, which is 4.4 wide around 0 and so lies across both the costs and the enchant
  // button.
  panel.costRoot = view.AddChild("costRoot");
  // Centred on -1.2, the costs reach 0.85 on the right, and the button begins at 2.14 - 1.12 =
  // 1.02.
  AddCosts(panel, *panel.costRoot, {-1.2f, CARD_FOOT});
  panel.enchantBtn = AddButton(
      view, "enchantBtn",
      {.at = {2.14f, CARD_FOOT}, .size = {2.24f, CARD_BUTTON_HEIGHT}, .key = "ENCHANT", .style = theme::Confirm});
  panel.maxEnchantedMsg = AddDoneMark(view, "maxEnchantedMsg", "MAX_ENCHANT_COMPLETE", 0, 4.4f);
}

void AddMyItems(Object& screen) {
  auto& display = AddInterface(screen, "SmithyMyItemDisplay", depth::CONTROLS).Add<SmithyMyItemDisplay>();
  const ItemGrid grid = AddItemGrid(display.Owner(), "itemTypeBtns");
  display.containerImg = grid.containerImg;
  display.itemTypeBtns = grid.tabs;
  display.itemTypeBtnImgs = grid.tabImgs;
  display.itemSlots = grid.AddBoughtTiles("itemSlots");
  display.noItemMsg = grid.AddEmptyNote("noItemMsg", "NO_ENCHANT_ITEM_MSG");
}

void AddEnchantDialog(Object& screen) {
  auto& dialog = screen.AddChild("EnchantDialog").Add<EnchantDialog>();
  Object& box = AddQuestion(dialog, {.size = {6.4f, 7.9f}, .title = "DO_YOU_WANT_TO_ENCHANT"}).box;
  AddRays(box, "rays", {0, 2.25f}, 2.5f, theme::PANEL_RAYS);
  const ItemPicture picture = AddItemPicture(AddTileGround(box, "tile", {0, 2.25f}, ITEM_TILE_SIZE * 1.25f));
  dialog.itemImg = picture.itemImg;
  dialog.itemLevel = picture.itemLevel;
  dialog.itemName = AddWindowItemName(box, "itemName", 0.88f);
  dialog.itemInfo = AddWindowAbilities(box, "itemInfo", -0.18f, 1.3f, 2);
  AddLabel(box, "costTitle", {.at = {0, -1.25f}, .box = {4, 0.3f}, .key = "ENCHANT_COST", .style = theme::Note});
  AddCosts(dialog, box, {0, -1.85f});
}

/// The hammer lands with each of the three sounds, half a second apart.
SpriteAnimator::Clip HammerBlows() {
  SpriteAnimator::Clip clip;
  // Picture 3 comes at positions 0, 5 and 10, which are the three blows. Five frames to half a
  // second means ten a second and 1.5 seconds for all 15, so a frame added or taken out shifts the
  // blows against the sounds.
  for (const int frame : {3, 4, 1, 1, 2, 3, 4, 1, 1, 2, 3, 3, 4, 4, 4}) {
    clip.frames.push_back("enchant_" + std::to_string(frame));
  }
  return clip;
}

void AddEnchant(Object& screen) {
  Object& object = AddInterface(screen, "EnchantController", ENCHANT_DEPTH);
  auto& controller = object.Add<EnchantController>();

  // This shield and successRoot each hold their own contents, so that either can be shown without
  // the other.
  Object& forging = AddShield(object, "enchantAnimRoot", 0, theme::NIGHT);
  controller.enchantAnimRoot = forging;
  AddPicture(forging, "glow", {.sprite = "fx_glow", .at = {0, 0.4f}, .fit = 9, .color = theme::AMBER.WithAlpha(0.8f)});
  controller.enchantAnim = AddPicture(forging, "enchantAnim", {.sprite = "enchant_1", .at = {0, 1}, .fit = 5.4f})
                               .Owner()
                               .Add<SpriteAnimator>();
  // Filed under the controller's own constant, so that the clip's name is spelled in one place.
  controller.enchantAnim->clips[EnchantController::ENCHANT_CLIP] = HammerBlows();
  AddEffect(forging, "embers", Embers(), {1.4f, 0}).playOnEnable = true;
  AddLabel(forging, "text", {.at = {0, -2.4f}, .box = {6, 0.7f}, .key = "ENCHANT_ANIM_MSG", .style = theme::Banner});

  Object& success = AddShield(object, "successRoot", 0, theme::NIGHT);
  controller.successRoot = success;
  controller.itemImg = AddPrize(success, "itemImg", {0, 0.9f}, 3.2f, 7.4f);
  controller.itemLevel =
      AddLabel(success, "itemLevel",
               {.at = {0, -1.3f}, .box = {4, 1.2f}, .style = theme::Count, .size = 1.1f, .color = theme::GOLD});
  controller.itemLevel->Owner().Add<PopUp>(2.2f, 0.5f);
  AddSign(success, "text", {0, -2.6f}, 4.4f, "ENCHANT_SUCCESS_MSG");

  // Hung on the controller's object and not on a shield, so that it stays when either of them is
  // hidden. Its z of -1 brings it in front of both, and Camera::SIZE makes it fill the view.
  controller.flashScreen =
      AddPicture(object, "flashScreen", {.sprite = "white", .at = {0, 0, -1}, .size = Camera::SIZE});
}

void BuildSmithyScreen(Object& screen) {
  AddBackground(screen, "bg_smithy");
  AddEffect(screen, "embers", Embers(), {1.8f, 1.6f}).playOnEnable = true;
  AddTopBar(screen);
  pvButton& exitBtn = AddHeader(screen, "exitBtn", "SMITHY");
  // Lower z is nearer: at the top bar's depth the button stays in front of the shields at
  // ENCHANT_DEPTH and can still be reached during an enchant.
  pvTransformHelper::SetZ(exitBtn.Owner(), depth::TOP_BAR);
  AddSmith(screen);
  AddMyItems(screen);
  AddEnchantDialog(screen);
  AddEnchant(screen);
  screen.AddChild("SmithyScene").Add<SmithyScene>().exitBtn = exitBtn;
}

}  // namespace

void RegisterSmithyScreen() { Screens::Register("SmithyScene", BuildSmithyScreen); }

}  // namespace ovlet
