/*
 * Builds the view of a single monster: its backdrop, forms, greeting, bars and the row of action
 * buttons, with the controllers behind them. The visible parts hang under one hidden root held in
 * `uiRoot`, and the helpers read that field, so it is set before they run. Feeding, digestion,
 * evolution and navigation each get a controller on an object of its own beside the view, with
 * buttons placed back under the root. Flying notes and dishes come from pools that belong to those
 * controllers.
 */
#include "scenes/hub/MonsterView.h"

#include "hub/collection/DigestAnimationPlayer.h"
#include "hub/collection/DigestController.h"
#include "hub/collection/EvoController.h"
#include "hub/collection/FoodAnimationPlayer.h"
#include "hub/collection/FoodController.h"
#include "hub/collection/MonsterNavigation.h"
#include "scenes/common/Effects.h"
#include "scenes/common/TopBar.h"
#include "scenes/hub/Evolution.h"
#include "scenes/hub/MonsterTile.h"

namespace ovlet {
namespace {

constexpr Vec3 MONSTER_AT = MonsterScene::PICTURE_POSITION;
constexpr float BUTTON_ROW = -4.96f;
constexpr float BUTTON_HEIGHT = 1.66f;
// The four centres follow from the widths: three buttons of 1.5 and a FEED of 2.06 leave gaps of
// 0.1. DIGEST ends at -1.08 + 0.75 = -0.33, for instance, and FEED starts at 0.8 - 1.03 = -0.23.
// Changing a width means moving its neighbours.
constexpr Vec3 EVOLVE_AT{-2.68f, BUTTON_ROW};
constexpr Vec3 DIGEST_AT{-1.08f, BUTTON_ROW};
constexpr Vec3 FEED_AT{0.8f, BUTTON_ROW};
constexpr Vec3 SELL_AT{2.68f, BUTTON_ROW};
/// From a button to where its notes start to rise.
constexpr Vec3 ON_BUTTON{0, 0.1f, -1};

// The views do not own their text, so it must last until AddAction returns; string literals do.
struct ActionOptions {
  Vec3 at;
  float width = 1.5f;
  std::string_view key;
  std::string_view icon;
  theme::ButtonStyle style;
};

// The pieces a controller needs to keep. They are references to parts owned by the scene's
// objects, so this struct may be dropped after its members are stored.
struct ActionParts {
  pvButton& button;
  Sprite& icon;
  /// The price or the stock, along the foot.
  TextMesh& amount;
};

// Stacks an icon, a title and an amount plate on one face. The name of the amount is passed in
// because each controller calls it differently. The boxes are derived from the width: at 1.5 the
// title gets 1.3, the plate 1.2 and the amount 1.08.
ActionParts AddAction(Object& root, std::string name, std::string amountName, const ActionOptions& options) {
  const Vec2 size{options.width, BUTTON_HEIGHT};
  Object& face =
      AddPicture(root, std::move(name), {.sprite = options.style.face, .at = options.at, .size = size}).Owner();
  Sprite& icon = AddPicture(face, "icon", {.sprite = options.icon, .at = {0, 0.44f}, .fit = 0.9f});
  AddLabel(
      face, "title",
      {.at = {0, -0.08f}, .box = {size.x - 0.2f, 0.34f}, .key = options.key, .style = theme::Label, .size = 0.28f});
  Object& plate =
      AddPicture(face, "plate", {.sprite = "plate", .at = {0, -0.45f}, .size = Vec2{size.x - 0.3f, 0.34f}}).Owner();
  TextMesh& amount =
      AddLabel(plate, std::move(amountName),
               {.box = {size.x - 0.42f, 0.28f}, .style = theme::Amount, .size = 0.24f, .color = theme::GOLD});
  return {MakeButton(face, size), icon, amount};
}

/// A pool of things that `draw` makes, which fly from one point of the world to another.
pvAnimMovePoolManager& AddFlight(Object& parent, std::string name, Vec3 from, Vec2 to, float seconds, Builder draw) {
  // `name` is copied here, not moved, because the clones' name is built from it below.
  auto& pool = parent.AddChild(name).Add<pvAnimMovePoolManager>();
  pool.bakeCount = 3;
  // Captures by value, because the pool keeps this builder and may run it long after the arguments
  // have gone. A reference here would dangle.
  pool.baseObject = {name + "Clone", [=](Object& object) {
                       object.SetLayer(Layer::UI);
                       auto& move = object.Add<pvAnimMove>();
                       move.localMoveFrom = from;
                       // Keeps the starting z, so that the flight stays in one plane and passes
                       // nothing in depth.
                       move.localMoveTo = Vec3(to, from.z);
                       move.moveTime = seconds;
                       move.easeType = Ease::OutQuad;
                       draw(object);
                     }};
  return pool;
}

pvAnimMovePoolManager& AddRisingNote(Object& parent, std::string name, Vec3 from, std::string text, Color color) {
  // Ends 0.8 above its start after 0.7 seconds. The text and colour are copied into the builder,
  // as in AddFlight.
  return AddFlight(parent, std::move(name), from, from.XY() + Vec2{0, 0.8f}, 0.7f, [=](Object& object) {
    AddLabel(object, "note", {.at = {0, 0, -0.1f}, .text = text, .style = theme::Score, .size = 0.44f, .color = color});
  });
}

pvAnimMovePoolManager& AddServing(Object& parent, std::string name, Vec3 button, std::string sprite) {
  // Starts just above the button's middle, one unit nearer the viewer, and flies up to (0, -1) in
  // 0.48 seconds.
  return AddFlight(parent, std::move(name), button + ON_BUTTON, {0, -1.0f}, 0.48f,
                   [=](Object& object) { AddPicture(object, "dish", {.sprite = sprite, .fit = 1.3f}); });
}

// Seven hearts fan out between 40 and 140 degrees, which is 50 to either side of straight up.
Effect Hearts() {
  return {{.sprites = {"fx_heart"},
           .colors = {theme::PINK, Color::Hex(0xff9ec2)},
           .burst = 7,
           .duration = 0.9f,
           .area = {2.2f, 1},
           .life = {0.6f, 0.9f},
           .size = {0.35f, 0.6f},
           .speed = {2, 3.5f},
           .direction = {40, 140},
           .drag = 2}};
}

/// What lies behind the monster's picture.
void AddSetting(MonsterScene& view) {
  // One unit behind the monster's picture. The children's depths are counted from here.
  Object& setting = view.uiRoot->AddChild("setting", MONSTER_AT + Vec3{0, 0, 1});
  setting.SetLayer(Layer::Default);
  // Sets a monster off from a stage of its own colours.
  AddPicture(setting, "halo", {.sprite = "fx_glow", .fit = 8, .color = Color::White().WithAlpha(0.5f)});
  AddPicture(setting, "shadow",
             {.sprite = "fx_dot", .at = {0, -1.82f}, .size = Vec2{3.2f, 0.56f}, .color = theme::INK.WithAlpha(0.22f)});

  // Kept apart from the halo and shadow, so that the evolution decoration can be switched without
  // them.
  Object& evoDeco = setting.AddChild("evoDeco");
  view.evoDeco = evoDeco;
  AddRays(evoDeco, "rays", {}, 8.5f);
  // Brought forward by 1.5 from a setting that lies 1 behind, so the sparkles end 0.5 in front of
  // the picture.
  AddEffect(evoDeco, "twinkle", fx::Twinkle({5, 4}), {0, 0, -1.5f}).playOnEnable = true;
  AddPicture(evoDeco, "crest", {.sprite = "evo_crest", .at = {0, -3.9f}});
  AddLabel(evoDeco, "title", {.at = {0, -4.42f}, .box = {3.0f, 0.5f}, .key = "EVOLUTION", .style = theme::Title});
}

void AddIntroduction(MonsterScene& view) {
  Object& root = *view.uiRoot;
  view.exitBtn = AddHeader(root, "exitBtn", {});
  // AddHeader returns only the button, so the title is looked up from the button's parent. Another
  // label in that subtree could be found in its place.
  view.nameTxt = view.exitBtn->Owner().Parent()->FindInTree<TextMesh>();
  view.nameTxt->Owner().name = "nameTxt";

  constexpr float FORMS_ROW = 3.62f;
  // At 0.92 a tile is 1.75 wide, so the two leave about 0.85 between them for the arrow of 0.62.
  view.normMonSlot = AddMonsterTile(root, "normMonSlot", {-1.3f, FORMS_ROW}, 0.92f);
  view.evoMonSlot = AddMonsterTile(root, "evoMonSlot", {1.3f, FORMS_ROW}, 0.92f);
  AddPicture(root, "becomes", {.sprite = "icon_arrow_right", .at = {0, FORMS_ROW}, .fit = 0.62f, .color = theme::GOLD});

  // The top edge is at 2.06 + 0.55 = 2.61, just under the tiles, which end at 3.62 - 0.92 = 2.70.
  Object& bubble = AddBubble(root, "greetTypewriter", {.at = {0, 2.06f}, .size = {6.4f, 1.1f}, .tailShift = 1.3f});
  view.greetTypewriter = bubble.Add<pvTypewriter>();
  view.greetTypewriter->msgTxt = AddLabel(bubble, "msgTxt", {.at = {0, 0.03f}, .box = {5.9f, 0.8f}, .size = 0.29f});
}

void AddBars(MonsterScene& view) {
  // Tag and bar together are centred on the row: the tag starts at -2.62, the bar ends at 2.62,
  // and 0.04 is left between them. Both rows use these numbers, so their bars line up.
  constexpr Vec2 BAR_SIZE{4.0f, 0.52f};
  constexpr Vec3 BAR_AT{0.62f, 0};
  const auto addValue = [](ProgressBar& bar, const char* name) -> TextMesh& {
    return AddLabel(bar.Owner(), name, {.box = {3.4f, 0.36f}, .style = theme::Count});
  };
  const auto addTag = [](Object& row, Color color) -> Object& {
    return AddPicture(row, "tag", {.sprite = "pill", .at = {-2.02f, 0}, .size = Vec2{1.2f, 0.54f}, .color = color})
        .Owner();
  };

  Object& levelRow = view.uiRoot->AddChild("progressBarRoot", {0, -2.96f});
  view.progressBarRoot = levelRow;
  view.levelTxt = AddLabel(addTag(levelRow, theme::AMBER), "levelTxt", {.box = {1.0f, 0.36f}, .style = theme::Count});
  view.expBar = AddBar(levelRow, "expBar", {.at = BAR_AT, .size = BAR_SIZE, .fill = "bar_amber"});
  view.expBarValue = addValue(*view.expBar, "expBarValue");

  // Placed relative to the level row, so it stands at -2.96 - 1.72 = -4.68, at the height of the
  // action buttons, and moves with the row.
  Object& medal = levelRow.AddChild("maxLevelDeco", {0, -1.72f});
  view.maxLevelDeco = medal;
  AddPicture(medal, "wreath", {.sprite = "max_level_wreath"});
  AddLabel(medal, "title", {.at = {0, -0.6f}, .box = {2.2f, 0.42f}, .key = "MAX_LEVEL", .style = theme::Label});

  // 0.62 below the level row, which leaves 0.08 between the tags of 0.54.
  Object& hungerRow = view.uiRoot->AddChild("hungerBarRoot", {0, -3.58f});
  view.hungerBarRoot = hungerRow;
  AddPicture(addTag(hungerRow, theme::CREAM), "icon", {.sprite = "icon_stomach", .fit = 0.56f});
  view.hungerBar = AddBar(hungerRow, "hungerBar", {.at = BAR_AT, .size = BAR_SIZE, .fill = "bar_pink"});
  view.hungerBarValue = addValue(*view.hungerBar, "hungerBarValue");

  Object& help =
      AddPicture(*view.uiRoot, "touchPowerHelpMsg", {.sprite = "plate", .at = {0, -6.08f}, .size = Vec2{5.8f, 0.44f}})
          .Owner();
  view.touchPowerHelpMsg = help;
  AddPicture(help, "icon", {.sprite = "icon_power", .at = {-2.62f, 0}, .fit = 0.42f});
  AddLabel(help, "text",
           {.at = {0.1f, 0}, .box = {5.0f, 0.32f}, .key = "LEVEL_UP_HELP_MSG", .style = theme::OnPlate, .size = 0.24f});
}

void AddSelling(MonsterScene& view) {
  Object& root = *view.uiRoot;
  const ActionParts sell = AddAction(root, "sellBtn", "sellBtnPriceLabel",
                                     {.at = SELL_AT, .key = "SELL", .icon = "icon_gold", .style = theme::Cancel});
  view.sellBtn = sell.button;
  view.sellBtnPriceLabel = sell.amount;
  // On the upper right corner of the button, whose half size is 0.75 by 0.83, so the pill juts out
  // a little.
  view.sellBtnMonCnt = AddCountTag(sell.button.Owner(), "sellBtnMonCnt", {0.46f, 0.8f});
  // The pill itself, so that hiding it removes the number and its background together.
  view.sellBtnMonCntContainer = view.sellBtnMonCnt->Owner().Parent();
  // High enough to clear the toast that comes with it.
  Object& anchor = root.AddChild("sellAnchor", {2.4f, -2.36f, -1});
  // The toast starts at the anchor's own origin, so its place is changed on the anchor.
  view.sellFlyToast = MakeFlyToast(anchor.AddChild("sellFlyToast"), {.size = 0.46f});
}

// The component goes on `owner` and the arrows on `root`, so the arrows are hidden with the view
// while the component stays. The other controllers are split in the same way.
void AddNavigation(Object& owner, Object& root) {
  const auto addArrow = [&](const char* name, const char* icon, float x) -> pvButton& {
    return AddRoundButton(root, name, {.at = {x, MONSTER_AT.y}, .icon = icon, .diameter = 0.9f});
  };
  auto& navigation = owner.Add<MonsterNavigation>();
  navigation.prevButton = addArrow("prevButton", "icon_arrow_left", -3.0f);
  navigation.nextButton = addArrow("nextButton", "icon_arrow_right", 3.0f);
}

void AddFeeding(Object& owner, Object& root) {
  auto& food = owner.Add<FoodController>();
  // No icon is named, because the picture depends on the food: it is set later through
  // `foodBtnImg`.
  const ActionParts feed = AddAction(root, "foodBtn", "foodPriceLabel",
                                     {.at = FEED_AT, .width = 2.06f, .key = "FEED", .style = theme::Confirm});
  food.foodBtn = feed.button;
  food.foodBtnImg = feed.icon;
  feed.icon.Owner().name = "foodBtnImg";
  food.foodPriceLabel = feed.amount;
  food.payAnimation = AddRisingNote(owner, "payAnimation", FEED_AT + ON_BUTTON, "", theme::GOLD);
  food.feedAnimation = AddServing(owner, "feedAnimation", FEED_AT, "");
  // Rises from -2.5 to -1.7, starting just above the level row, whose bar has its top at -2.70.
  food.expAnimation = AddRisingNote(owner, "expAnimation", {1.5f, -2.5f, -1}, "EXP +1", theme::GOLD);

  auto& cheer = owner.Add<FoodAnimationPlayer>();
  // Half a unit in front of the monster. These effects hang on the root, unlike the pools, so they
  // belong to the view and not to the controller's object.
  cheer.expUpParticle = AddEffect(root, "expUpParticle", Hearts(), MONSTER_AT + Vec3{0, 0.4f, -0.5f});
  cheer.levelUpParticle = AddEffect(root, "levelUpParticle", fx::StarBurst(2), MONSTER_AT + Vec3{0, 0, -0.5f});
  // Lowered, so that the note has risen before it reaches the greeting.
  Object& anchor = root.AddChild("levelUpAnchor", {0, -0.7f});
  cheer.levelUpFlyToast = MakeFlyToast(anchor.AddChild("levelUpFlyToast"),
                                       {.style = theme::Banner, .size = 0.8f, .height = 0.6f, .seconds = 1.1f});
}

// Needs the view and not just its root, because it borrows a label that AddBars has made. AddBars
// must therefore run first.
void AddDigestion(Object& owner, const MonsterScene& view) {
  auto& digest = owner.Add<DigestController>();
  const ActionParts potion =
      AddAction(*view.uiRoot, "digestBtn", "digestCntTxt",
                {.at = DIGEST_AT, .key = "DIGEST", .icon = "icon_digestive", .style = theme::Aside});
  digest.digestBtn = potion.button;
  digest.digestCntTxt = potion.amount;
  // The same label that the view uses for the hunger value, so the timer and the value replace
  // each other: the last one written is what shows.
  digest.digestTimerTxt = view.hungerBarValue;
  digest.payAnimation = AddRisingNote(owner, "payAnimation", DIGEST_AT + ON_BUTTON, "-1", Color::White());
  digest.digestAnimation = AddServing(owner, "digestAnimation", DIGEST_AT, "icon_digestive");
  owner.Add<DigestAnimationPlayer>();
}

void AddEvolveButton(Object& owner, Object& root) {
  auto& evo = owner.Add<EvoController>();
  const ActionParts evolve = AddAction(
      root, "evoBtn", "evoCntTxt", {.at = EVOLVE_AT, .key = "EVO", .icon = "icon_evo_fruit", .style = theme::Plain});
  evo.evoBtn = evolve.button;
  evo.evoCntTxt = evolve.amount;
}

}  // namespace

void AddMonsterView(Object& screen) {
  auto& view = screen.AddChild("MonsterScene").Add<MonsterScene>();
  Object& root = AddInterface(view.Owner(), "uiRoot", depth::CONTROLS);
  // Hidden before anything is added, so the view starts closed and has to be shown by whoever
  // opens it.
  root.Hide();
  // Must be set before the calls below, which all reach the root through this field.
  view.uiRoot = root;
  AddSetting(view);
  AddIntroduction(view);
  AddBars(view);
  AddSelling(view);

  // The controllers stand outside the view's root, so that their sequences outlast its closing.
  AddNavigation(screen.AddChild("MonsterNavigation"), root);
  AddFeeding(screen.AddChild("FoodController"), root);
  AddDigestion(screen.AddChild("DigestController"), view);
  AddEvolveButton(screen.AddChild("EvoController"), root);
  AddEvolution(screen);
}

}  // namespace ovlet
