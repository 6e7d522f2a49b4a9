/*
 * Builds the laboratory, where missiles are compounded into a nucleus: the scientist, the recipe
 * with its costs, the player's stock, the button, a dialog and two effects that cover the screen.
 * The tab view and the dialog both serve as a CompoundCostView, so one function fills the cost row
 * of each. The effects are made hidden under their components, which are given the roots. They are
 * layered by small steps in depth and not by the order of creation.
 */
#include "engine/Camera.h"
#include "hub/lab/CompoundFx.h"
#include "hub/lab/LaborScene.h"
#include "hub/lab/MissileCompoundManager.h"
#include "hub/lab/MissileCompoundViews.h"
#include "scenes/Screens.h"
#include "scenes/common/Effects.h"
#include "scenes/common/TopBar.h"
#include "scenes/hub/ItemWidgets.h"
#include "uikit/PopUp.h"

namespace ovlet {
namespace {

/// The effects dim the room and the recipe, but stay behind the controls, which go on working.
constexpr float HAMMERING_Z = -0.03f;
// Further forward than the hammering, as the smaller z is nearer, so the success covers it if both
// are visible.
constexpr float SUCCESS_Z = -0.06f;
constexpr Vec3 EFFECT_CENTER{0, 0.9f};
// Measured from the effect's root, like the centre above. The success also places the item's name
// by it, 0.8 higher at -1.7.
constexpr float EFFECT_CAPTION_Y = -2.5f;

void AddScientist(Object& room) {
  AddKeeperFigure(room, "npc_labor", "NPC_LABOR_NAME");
  // Placed at 3.5 directly, without AddKeeperSpeech, since this bubble hangs on the room and not
  // on a card. It also holds two labels instead of one.
  Object& bubble = AddBubble(room, "speech", {.at = {1.6f, 3.5f}, .size = {3.7f, 1.85f}, .tail = Tail::Left});
  bubble.Add<PopUp>();
  AddLabel(bubble, "greeting",
           {.at = {0, 0.42f}, .box = {2.8f, 0.7f}, .key = "NPC_LABOR_GREET", .style = theme::Accent, .size = 0.27f});
  AddLabel(bubble, "offer", {.at = {0, -0.34f}, .box = {3.3f, 0.7f}, .key = "NPC_LABOR_MISSILE_MSG", .size = 0.26f});
}

/// A heading, and the four costs in a row below it.
void AddCosts(CompoundCostView& view, Object& parent, float y, std::string_view headingKey) {
  AddLabel(parent, "costHeading", {.at = {0, y + 0.56f}, .box = {4, 0.32f}, .key = headingKey, .style = theme::Note});
  // Left edge of the next amount. The four widths and three gaps add up to 6.02 less 0.3 for
  // rounding room is not needed here: the row simply runs from -2.88 to the right, and a wider
  // amount pushes the later ones along.
  float left = -2.88f;
  const auto addCost = [&](const char* name, const char* icon, float width) -> TextMesh& {
    // `exchange` returns the old edge and stores the next one. The first amount, 1.25 wide, is
    // centred at -2.88 + 0.625 = -2.255 and leaves the edge at -1.53, where the second begins.
    const float middle = std::exchange(left, left + width + 0.1f) + width / 2;
    return AddAmount(parent, name, {.icon = icon, .at = {middle, y}, .width = width});
  };
  // The order of these calls is the order on the screen, as each moves the shared edge.
  view.missileCostLabel = addCost("missileCostLabel", "icon_missile", 1.25f);
  view.gemCostLabel = addCost("gemCostLabel", "icon_gem", 1.1f);
  view.enchantStoneCostLabel = addCost("enchantStoneCostLabel", "icon_stone", 1.25f);
  view.goldCostLabel = addCost("goldCostLabel", "icon_gold", 1.82f);
}

Object& AddRecipeTile(Object& panel, float x) {
  return AddPicture(panel, "tile", {.sprite = "well", .at = {x, 0.85f}, .size = Vec2{2.4f, 2.0f}}).Owner();
}

TextMesh& AddTileCaption(Object& tile, std::string name) {
  // The tile is 2.0 high, so at -1.27 the caption hangs below its lower edge.
  return AddLabel(tile, std::move(name), {.at = {0, -1.27f}, .box = {2.8f, 0.34f}, .size = 0.27f});
}

void AddRecipe(MissileCompoundTabView& view) {
  Object& panel =
      AddPicture(view.Owner(), "panel", {.sprite = "panel", .at = {0, -1.85f}, .size = Vec2{6.9f, 5.0f}}).Owner();
  AddSign(panel, "title", {0, 2.42f}, 3.8f, "COMPOUND_MISSILE_TAB");

  Object& given = AddRecipeTile(panel, -1.7f);
  // The two outer missiles lean by 20 degrees to either side, and the middle one comes last,
  // larger and upright. The three share one depth.
  for (const float side : {-1.0f, 1.0f, 0.0f}) {
    AddPicture(given, "missile",
               {.sprite = "missile", .at = {side * 0.52f, 0}, .fit = side == 0 ? 1.65f : 1.3f, .rotation = -20 * side});
  }
  view.missileInfoCountLabel =
      AddLabel(given, "missileInfoCountLabel", {.at = {0.68f, -0.68f}, .box = {0.9f, 0.46f}, .style = theme::Title});
  view.missileInfoLabel = AddTileCaption(given, "missileInfoLabel");

  AddPicture(panel, "arrow", {.sprite = "icon_arrow_right", .at = {0, 0.85f}, .fit = 0.8f, .color = theme::AMBER});

  Object& made = AddRecipeTile(panel, 1.7f);
  AddRays(made, "rays", {}, 2.0f, theme::AMBER);
  MakeBob(AddPicture(made, "nucleus", {.sprite = "nucleus", .at = {0, -0.04f}, .fit = 1.85f, .rotation = -25}).Owner());
  AddEffect(made, "twinkle", fx::Twinkle({1.9f, 1.5f})).playOnEnable = true;
  view.nucleusInfoLabel = AddTileCaption(made, "nucleusInfoLabel");

  // The same row as in the dialog, in the panel's own coordinates: with the panel at -1.85 it
  // appears at -3.55.
  AddCosts(view, panel, -1.7f, "COMPOUND_COST");
}

void AddStock(MissileCompoundTabView& view, Object& foot) {
  Object& card = AddPicture(foot, "stock", {.sprite = "card", .at = {-1.65f, 0}, .size = Vec2{3.6f, 1.5f}}).Owner();
  AddLabel(card, "heading", {.at = {0, 0.38f}, .box = {3, 0.32f}, .key = "MY_MISSILES", .size = 0.28f});
  view.myMissileCountLabel =
      AddAmount(card, "myMissileCountLabel", {.icon = "icon_missile", .at = {-0.82f, -0.2f}, .width = 1.55f});
  view.myNucleusCountLabel =
      AddAmount(card, "myNucleusCountLabel", {.icon = "icon_nucleus", .at = {0.8f, -0.2f}, .width = 1.55f});
}

void AddCompoundDialog(Object& screen) {
  auto& dialog = screen.AddChild("MissileCompoundDialog").Add<MissileCompoundDialog>();
  const WindowParts window =
      AddWindow(dialog.Owner(), "visibleRoot", {.size = {6.7f, 7.4f}, .title = "MISSILE_COMPOUND_DIALOG_TITLE"});
  // This dialog takes the window's root but not its dark screen, unlike those set up by
  // AddQuestion.
  dialog.visibleRoot = window.root;

  // One point for the rays and the picture, which shows the nucleus and not a missile.
  const Vec3 missileAt{0, 1.9f};
  AddRays(window.box, "rays", missileAt, 2.6f, theme::PANEL_RAYS);
  MakeBob(
      AddPicture(window.box, "nucleus", {.sprite = "nucleus", .at = missileAt, .fit = 2.1f, .rotation = -25}).Owner());
  dialog.messageLabel = AddLabel(window.box, "messageLabel", {.at = {0, 0.05f}, .box = {5.6f, 1.25f}});
  // The dialog is passed as the view here, so its own four labels are filled, apart from those of
  // the tab view.
  AddCosts(dialog, window.box, -1.6f, "COST_MSG");
  dialog.noButton = window.AddNoButton("noButton");
  dialog.yesButton = window.AddYesButton("yesButton");
}

/// A hidden root that darkens what lies behind it.
Object& AddEffectRoot(Component& effect, std::string name) {
  // A child of the component's object, so hiding it leaves that object as it is. Twice the
  // camera's size, it reaches past the edges of the screen.
  Object& root =
      AddPicture(effect.Owner(), std::move(name), {.sprite = "white", .size = Camera::SIZE * 2, .color = theme::NIGHT})
          .Owner();
  // Hidden before the caller adds anything, so no content is seen until the root is shown.
  root.Hide();
  return root;
}

void AddEffectCaption(Object& root, std::string_view key) {
  AddLabel(root, "caption", {.at = {0, EFFECT_CAPTION_Y}, .box = {6.4f, 0.8f}, .key = key, .style = theme::Banner})
      .Owner()
      .Add<PopUp>(0.5f, 0.3f);
}

void AddHammering(Object& screen) {
  auto& hammering = AddInterface(screen, "CompoundFx", HAMMERING_Z).Add<CompoundFx>();
  Object& root = AddEffectRoot(hammering, "compoundFxRoot");
  hammering.compoundFxRoot = root;
  AddPicture(root, "glow", {.sprite = "fx_glow", .at = EFFECT_CENTER, .fit = 9, .color = theme::SKY});

  // The pop-up sits on the bench, so both pictures of the scientist grow with it and the glow does
  // not.
  Object& bench = root.AddChild("bench", EFFECT_CENTER);
  bench.Add<PopUp>(0.7f, 0.2f);
  // Both pictures have the same place and fit, so that changing from the raised to the struck one
  // does not make the figure jump.
  hammering.npcImage1 = AddPicture(bench, "npcImage1", {.sprite = "npc_labor_raised", .fit = 5.2f});
  hammering.npcImage2 = AddPicture(bench, "npcImage2", {.sprite = "npc_labor_struck", .fit = 5.2f});
  // The sparks hang on the struck picture, so they appear and vanish with it.
  AddEffect(hammering.npcImage2->Owner(), "sparks", fx::Sparks(), {1.3f, -0.5f}).playOnEnable = true;
  AddEffectCaption(root, "COMPOUNDING");
}

void AddSuccess(Object& screen) {
  auto& success = AddInterface(screen, "CompoundSuccessFx", SUCCESS_Z).Add<CompoundSuccessFx>();
  Object& root = AddEffectRoot(success, "visibleRoot");
  success.visibleRoot = root;
  success.itemImage = AddPrize(root, "itemImage", EFFECT_CENTER, 3.6f, 7.2f);
  // Always the same prize, so the sprite is set once here. The tilt of -25 matches the nucleus in
  // the recipe and in the dialog.
  success.itemImage->SetSprite("nucleus");
  success.itemImage->Owner().SetRotation(-25);
  AddEffect(root, "confetti", fx::Confetti(), EFFECT_CENTER).playOnEnable = true;
  AddEffectCaption(root, "COMPOUND_SUCCESS");
  AddLabel(root, "itemName",
           {.at = {0, EFFECT_CAPTION_Y + 0.8f}, .box = {6, 0.5f}, .key = "NUCLEUS_MISSILE", .style = theme::Title});
}

void BuildLabScreen(Object& screen) {
  AddBackground(screen, "bg_lab");
  AddTopBar(screen);
  screen.AddChild("LaborScene").Add<LaborScene>().exitButton = AddHeader(screen, "exitButton", "LABORATORY");

  auto& view = AddInterface(screen, "MissileCompoundTabView").Add<MissileCompoundTabView>();
  AddScientist(view.Owner());
  AddRecipe(view);

  // The foot lies at the controls' depth, in front of the dimming effects. Its card ends at 0.15
  // and its button begins at 0.31, so neither has much room to grow.
  Object& foot = view.Owner().AddChild("foot", {0, -5.35f, depth::CONTROLS});
  AddStock(view, foot);
  // The manager sits on the foot itself, beside the stock, and needs only the button from here.
  foot.Add<MissileCompoundManager>().compoundButton = AddButton(foot, "compoundButton",
                                                                {.at = {1.88f, 0},
                                                                 .size = {3.14f, 1.36f},
                                                                 .key = "COMPOUND_MISSILE_BTN",
                                                                 .icon = "icon_lab",
                                                                 .style = theme::Confirm});

  AddHammering(screen);
  AddSuccess(screen);
  AddCompoundDialog(screen);
}

}  // namespace

void RegisterLabScreen() { Screens::Register("LaborScene", BuildLabScreen); }

}  // namespace ovlet
