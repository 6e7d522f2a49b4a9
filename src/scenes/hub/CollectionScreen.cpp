/*
 * Builds the collection screen: a cabinet with a niche for the stage's legend, three shelves of
 * monster tiles, two tabs with progress bars and a view for locked stages. All of it hangs under
 * one interface root, and each part is stored in the CollectionScene component as it is made. The
 * table and the locked view occupy the same area under separate roots, so that either can be shown
 * in place of the other.
 */
#include "hub/collection/CollectionScene.h"
#include "scenes/Screens.h"
#include "scenes/common/Effects.h"
#include "scenes/common/TopBar.h"
#include "scenes/hub/MonsterTile.h"
#include "scenes/hub/MonsterView.h"
#include "scenes/tutorials/Lessons.h"
#include "uikit/PopUp.h"

namespace ovlet {
namespace {

// These follow the shelves painted on the cabinet.
constexpr Vec3 CABINET_AT{0, -0.3f};
// The stage preview, both legend displays, the legend's tile and the arrows are all placed by this
// point, so they move together.
constexpr Vec3 NICHE_AT{0, 3.12f};
constexpr Vec2 NICHE_SIZE{6.2f, 2.4f};
// The shelves go down from here by TILE_PITCH.y, at 0.62, -1.60 and -3.82.
constexpr float TOP_SHELF_Y = 0.62f;
constexpr Vec2 TILE_PITCH{2.04f, 2.22f};
constexpr int TILES_PER_SHELF = 3;
constexpr int SHELF_COUNT = 3;

void AddHeading(CollectionScene& page) {
  Object& root = *page.uiRoot;
  page.exitBtn = AddHeader(root, "exitBtn", {});
  // AddHeader returns just the exit button, so the title is looked up from the button's parent.
  // This relies on the header's title being the first text found there.
  page.stageName = page.exitBtn->Owner().Parent()->FindInTree<TextMesh>();
  page.stageName->Owner().name = "stageName";
  Object& plate =
      AddPicture(root, "plate", {.sprite = "plate", .at = {2.76f, 5.14f}, .size = Vec2{1.4f, 0.56f}}).Owner();
  page.stageNo = AddLabel(plate, "stageNo", {.box = {1.2f, 0.36f}, .style = theme::OnPlate});

  // The return type must be spelled out: without it the lambda would return a copy of the button,
  // and the page would not refer to the one on the screen.
  const auto addArrow = [&](const char* name, const char* icon, float x) -> pvButton& {
    return AddRoundButton(root, name, {.at = {x, NICHE_AT.y, -0.1f}, .icon = icon, .diameter = 0.9f});
  };
  page.prevBtn = addArrow("prevBtn", "icon_arrow_left", -3.04f);
  page.nextBtn = addArrow("nextBtn", "icon_arrow_right", 3.04f);
}

/// The velvet that the legend stands before, in full light or waiting in the dark.
Object& AddLegendDeco(Object& table, std::string name, bool lit) {
  // The tint dims both the velvet and the drapes. The rays and the twinkle belong to the lit form
  // alone.
  const Color light = lit ? Color::White() : Color::Hex(0x8a86a8);
  Object& deco = table.AddChild(std::move(name), NICHE_AT);
  AddPicture(deco, "velvet", {.sprite = "legend_velvet", .color = light});
  if (lit) {
    Object& glory = deco.AddChild("glory");
    // The rays are 7.5 across and would spill far beyond the 6.2 by 2.4 niche. They get a child of
    // their own, so that the clip cuts nothing else.
    glory.clip = Bounds::Around({}, NICHE_SIZE);
    AddRays(glory, "rays", {}, 7.5f);
  }
  AddPicture(deco, "drapes", {.sprite = "legend_drapes", .color = light});
  if (lit) AddEffect(deco, "twinkle", fx::Twinkle({4.4f, 1.8f}), {0, 0, -0.05f}).playOnEnable = true;

  Object& plaque =
      AddPicture(deco, "plaque",
                 {.sprite = "pill", .at = {0, -1.26f, -0.03f}, .size = Vec2{2.5f, 0.42f}, .color = theme::GOLD})
          .Owner();
  AddLabel(plaque, "title", {.box = {2.2f, 0.3f}, .key = "LEGEND_MONSTER", .size = 0.24f});
  return deco;
}

struct TabOptions {
  /// What the names of its parts begin with.
  std::string name;
  float x;
  std::string_view key;
  std::string_view icon;
  std::string_view fill;
};

/// A card that chooses a table, with a bar of how much of that table has been caught.
std::tuple<Ref<pvButton>, Ref<Object>, Ref<ProgressBar>, Ref<TextMesh>> AddTab(Object& table, const TabOptions& tab) {
  constexpr Vec2 SIZE{3.3f, 1.12f};
  // The parts are named from the prefix: "normColl" gives normCollBtn, normCollMark, normCollBar
  // and normCollBarValue.
  Object& card = AddPicture(table, tab.name + "Btn", {.sprite = "card", .at = {tab.x, -5.76f}, .size = SIZE}).Owner();
  // As large as the card itself, this face covers it whole to mark the chosen tab; it is returned
  // so that the page can switch it.
  Object& mark = AddPicture(card, tab.name + "Mark", {.sprite = theme::Plain.face, .size = SIZE}).Owner();
  AddPicture(card, "icon", {.sprite = tab.icon, .at = {-1.14f, 0.06f}, .fit = 0.74f});
  AddLabel(card, "title", {.at = {0.38f, 0.29f}, .box = {2.1f, 0.34f}, .key = tab.key, .size = 0.28f});
  ProgressBar& bar = AddBar(card, tab.name + "Bar", {.at = {0.38f, -0.11f}, .size = {2.1f, 0.38f}, .fill = tab.fill});
  TextMesh& value = AddLabel(bar.Owner(), tab.name + "BarValue", {.box = {1, 0.3f}, .style = theme::Caption});
  // The order has to match the std::tie calls in AddTable: button, mark, bar, value.
  return {MakeButton(card, SIZE), mark, bar, value};
}

void AddTable(CollectionScene& page) {
  Object& table = page.uiRoot->AddChild("collTableRoot");
  page.collTableRoot = table;
  page.stagePreview = AddPicture(table, "stagePreview", {.at = NICHE_AT, .fit = 5.9f});
  // The lit and the dark form stand in the same niche, as alternatives for a legend that is caught
  // or still missing.
  page.legendDeco = AddLegendDeco(table, "legendDeco", true);
  page.noLegendDeco = AddLegendDeco(table, "noLegendDeco", false);
  page.legendSlot = AddMonsterTile(table, "legendSlot", NICHE_AT + Vec3{0, 0.04f}, 1.1f);

  // Fills the shelves from left to right and from the top down, so the index in monSlots gives the
  // place. Slot 5 is column 5 % 3 - 1 = 1 on shelf 5 / 3 = 1, which puts it at x = 2.04, y =
  // -1.60.
  for (int i = 0; i < SHELF_COUNT * TILES_PER_SHELF; ++i) {
    const auto column = static_cast<float>(i % TILES_PER_SHELF - 1);
    const auto shelf = static_cast<float>(i / TILES_PER_SHELF);
    const Vec3 at{column * TILE_PITCH.x, TOP_SHELF_Y - shelf * TILE_PITCH.y};
    page.monSlots.emplace_back(AddMonsterTile(table, Indexed("monSlots", i), at));
  }

  // The tabs mirror each other around the middle: at 1.72 with a half width of 1.65, each stops
  // 0.07 short of the centre line.
  std::tie(page.normCollBtn, page.normCollMark, page.normCollBar, page.normCollBarValue) = AddTab(
      table, {.name = "normColl", .x = -1.72f, .key = "NORMAL_COLLECTION", .icon = "icon_egg", .fill = "bar_green"});
  std::tie(page.evoCollBtn, page.evoCollMark, page.evoCollBar, page.evoCollBarValue) = AddTab(
      table, {.name = "evoColl", .x = 1.72f, .key = "EVO_COLLECTION", .icon = "icon_evo_fruit", .fill = "bar_violet"});
}

void AddLockedView(CollectionScene& page) {
  Object& view = page.uiRoot->AddChild("lockedStageViewRoot");
  page.lockedStageViewRoot = view;
  // At the same point as the cabinet, so that the doors close over its shelves.
  AddPicture(view, "doors", {.sprite = "cabinet_doors", .at = CABINET_AT});
  AddPicture(view, "lock", {.sprite = "stage_locked", .at = {0, 0.7f}, .fit = 2.6f}).Owner().Add<PopUp>();
  Object& notice = AddPicture(view, "notice", {.sprite = "card", .at = {0, -1.9f}, .size = Vec2{5.0f, 2.0f}}).Owner();
  page.lockedStageNo =
      AddLabel(notice, "lockedStageNo", {.at = {0, 0.5f}, .box = {4.2f, 0.6f}, .style = theme::Heading, .size = 0.48f});
  AddLabel(notice, "hint",
           {.at = {0, -0.28f}, .box = {4.4f, 0.8f}, .key = "LOCK_STAGE_MSG", .style = theme::Note, .size = 0.28f});
}

void BuildCollectionScreen(Object& screen) {
  AddTopBar(screen);
  AddMonsterView(screen);

  auto& page = screen.AddChild("CollectionScene").Add<CollectionScene>();
  // Must be set before the helpers below, which all build under page.uiRoot.
  page.uiRoot = AddInterface(page.Owner(), "uiRoot", depth::CONTROLS);
  AddBackground(*page.uiRoot, "bg_collection");
  AddPicture(*page.uiRoot, "cabinet", {.sprite = "cabinet", .at = CABINET_AT});
  AddTable(page);
  AddLockedView(page);
  // Comes after the table and the locked view and belongs to neither, so the title, the exit and
  // the arrows remain when one of those is hidden.
  AddHeading(page);
  AddCollectionLessons(screen);
}

}  // namespace

void RegisterCollectionScreen() { Screens::Register("CollectionScene", BuildCollectionScreen); }

}  // namespace ovlet
