/*
 * Builds the map screen and registers its builder under the name "MapScene". The MapScene
 * component is made first, because the later steps write references to the buttons, bars and
 * dialogs they create into its fields. The landscape and the stage buttons share one parent
 * transform, while the bar, the shelf of places and the windows are added to the screen beside it,
 * so moving that transform leaves them where they are.
 */
#include "data/StageConfig.h"
#include "engine/Camera.h"
#include "hub/map/MapScene.h"
#include "scenes/Screens.h"
#include "scenes/common/Effects.h"
#include "scenes/common/TopBar.h"
#include "scenes/egg_screen/RewardBuff.h"
#include "scenes/hub/MapWindows.h"
#include "scenes/hub/QuickMenu.h"
#include "scenes/tutorials/Lessons.h"

namespace ovlet {
namespace {

// AddBackground is given only the sprite's name, so these numbers have to agree with the picture:
// they place its left edge and size its collider.
constexpr Vec2 LANDSCAPE_SIZE{21.1f, 12.8f};

/// Where the landscape has painted the stage's clearing.
Vec2 ClearingOf(int stageId) { return {-0.6f + 2.16f * static_cast<float>(stageId - 1), stageId % 2 ? -1.6f : 1.4f}; }

// A stage button's own position is near the top of its emblem, so that the arrow above it covers nothing.
constexpr Vec3 ABOVE_CLEARING{0, 0.6f};
// Measured from the button, so the emblem's centre ends up 0.6 - 0.42 = 0.18 above the clearing.
constexpr Vec3 EMBLEM_AT{0, -0.42f};
constexpr float EMBLEM_SIZE = 2.0f;

// Everything hangs under one root, so the open look can be switched as a whole against the locked
// one. Both are built for a stage and neither is hidden here.
void AddOpenLook(MapStageButton& stage) {
  Object& info = stage.Owner().AddChild("infoRoot");
  stage.infoRoot = info;
  // No sprite is named: the picture comes later through `stageImg`, and `fit` holds its size
  // whatever it is.
  stage.stageImg = AddPicture(info, "stageImg", {.at = EMBLEM_AT, .fit = EMBLEM_SIZE});

  Object& card = AddPicture(info, "card", {.sprite = "card", .at = {0, -1.92f}, .size = Vec2{2.5f, 1.25f}}).Owner();
  Object& tab =
      AddPicture(card, "tab", {.sprite = "pill", .at = {0, 0.62f}, .size = Vec2{1.4f, 0.44f}, .color = theme::AMBER})
          .Owner();
  stage.stageNo = AddLabel(tab, "stageNo", {.box = {1.2f, 0.3f}, .size = 0.23f});
  stage.stageName = AddLabel(card, "stageName", {.at = {0, 0.2f}, .box = {2.2f, 0.34f}, .size = 0.28f});
  stage.progressBar = AddBar(card, "progressBar", {.at = {0, -0.21f}, .size = {2.1f, 0.38f}});
  stage.progressBarValue =
      AddLabel(stage.progressBar->Owner(), "progressBarValue", {.box = {1.8f, 0.3f}, .style = theme::Caption});
}

void AddLockedLook(MapStageButton& stage) {
  Object& lock = stage.Owner().AddChild("lockRoot");
  stage.lockRoot = lock;
  // The smaller emblem sits lower than the open one, at -0.42 - 0.28 = -0.70, just above the name
  // plate.
  AddPicture(lock, "emblem", {.sprite = "stage_locked", .at = EMBLEM_AT + Vec3{0, -0.28f}, .fit = 1.5f});
  Object& plate = AddPicture(lock, "plate",
                             {.sprite = "pill", .at = {0, -1.63f}, .size = Vec2{2.1f, 0.48f}, .color = theme::SOFT_INK})
                      .Owner();
  stage.lockName = AddLabel(plate, "lockName", {.box = {1.9f, 0.32f}, .style = theme::OnPlate, .size = 0.25f});
}

MapStageButton& AddStageButton(Object& map, int stageId) {
  // Ids count from 1 and names from 0. Stage 1 stands at (-0.6, -1.6 + 0.6) = (-0.6, -1.0), stage
  // 2 at (1.56, 1.4 + 0.6) = (1.56, 2.0).
  Object& object = map.AddChild(Indexed("stageBtns", stageId - 1), Vec3(ClearingOf(stageId)) + ABOVE_CLEARING);
  // The landscape carries the same tag, so a touch that lands on a button still finds it.
  object.tag = MapScene::DRAG_TAG;
  auto& stage = object.Add<MapStageButton>();
  stage.stageId = stageId;
  AddOpenLook(stage);
  AddLockedLook(stage);
  stage.stageBtn = MakeButton(object, {2.3f, 3.1f});
  // Comes after MakeButton, as nothing earlier gives this object a collider. The 3.1 high area
  // then runs from 0.55 down to -2.55, just past the foot of the card at -2.545.
  object.Get<BoxCollider>().center = {0, -1.0f};
  return stage;
}

void AddLandscape(MapScene& scene, Object& screen) {
  Object& map = screen.AddChild("mapDragTransform");
  scene.mapDragTransform = map;

  Object& landscape = AddBackground(map, "map_landscape").Owner();
  // The left edge meets the left edge of the view, and the surplus width runs off to the right.
  landscape.Translate({Camera::VIEW.min.x + LANDSCAPE_SIZE.x / 2, 0});
  landscape.Add<BoxCollider>(LANDSCAPE_SIZE);
  landscape.tag = MapScene::DRAG_TAG;

  // Filled in order of id, so stage n is at index n - 1.
  for (int stageId = 1; stageId <= StageConfig::StageCount(); ++stageId) {
    scene.stageBtns.emplace_back(AddStageButton(map, stageId));
  }
  // It waits out of sight for the step it takes to find its stage.
  Sprite& arrow = AddPicture(map, "stageFocusArrow", {.sprite = "finger", .at = {0, Camera::SIZE.y}, .fit = 1.15f});
  scene.stageFocusArrow = arrow.Owner().Add<pvTutorialFinger>();
}

void AddCollectionBar(MapScene& scene, Object& controls) {
  pvProgressBar& bar =
      AddCountingBar(controls, "collectionBar", {.at = {-1.1f, 5.12f}, .size = {3.2f, 0.52f}, .fill = "bar_blue"});
  bar.labelType = pvProgressBar::LabelTypes::ValueNumber;
  bar.valueLabel = AddLabel(bar.Owner(), "valueLabel", {.box = {2.4f, 0.36f}, .style = theme::Count});
  // Clear of the fill, so that the first catches show.
  AddPicture(bar.Owner(), "icon", {.sprite = "icon_collection", .at = {-1.88f, 0}, .fit = 0.8f});
  scene.collectionBar = bar;
}

/// The five places, in a row along the foot of the screen.
void AddPlaces(MapScene& scene, Object& controls) {
  constexpr Vec2 SHELF{8.2f, 2.0f};
  AddPicture(controls, "shelf", {.sprite = "panel", .at = {0, -6.25f}, .size = SHELF}).Owner().Add<BoxCollider>(SHELF);

  // Five places 1.4 apart: -2.8, -1.4, 0, 1.4 and 2.8. Each call takes the current x and moves it
  // on, so the order of the calls is the order on the shelf.
  float x = -2.8f;
  const auto addPlace = [&](const char* name, const char* icon, const char* key) -> pvButton& {
    pvButton& button = AddRoundButton(controls, name, {.at = {std::exchange(x, x + 1.4f), -5.39f}, .icon = icon});
    // Written straight on the shelf: five tags would touch.
    button.buttonName =
        AddLabel(button.Owner(), "buttonName", {.at = {0, -0.78f}, .box = {1.34f, 0.28f}, .key = key, .size = 0.24f});
    // The name can be pressed too.
    auto& touch = button.Owner().Get<BoxCollider>();
    // Growing by 0.36 and sinking by half of that keeps the top edge in place and moves only the
    // bottom one.
    touch.size.y += 0.36f;
    touch.center.y -= 0.18f;
    return button;
  };
  scene.shopBtn = addPlace("shopBtn", "icon_shop", "SHOP");
  scene.smithyBtn = addPlace("smithyBtn", "icon_smithy", "SMITHY");
  scene.itemBoxBtn = addPlace("itemBoxBtn", "icon_item_box", "ITEM_BOX");
  scene.laborBtn = addPlace("laborBtn", "icon_lab", "LABORATORY");
  scene.collectionBtn = addPlace("collectionBtn", "icon_collection", "COLLECTION");
}

void BuildMapScreen(Object& screen) {
  auto& scene = screen.AddChild("MapScene").Add<MapScene>();
  AddLandscape(scene, screen);
  AddTopBar(screen);

  Object& controls = AddInterface(screen, "controls", depth::CONTROLS);
  AddCollectionBar(scene, controls);
  AddPlaces(scene, controls);

  AddRewardBuffChoice(screen);
  AddDailyGift(screen);
  AddNotice(screen);
  AddQuickMenu(screen, QuickMenuExit::None);
  scene.quitDialog = AddQuitDialog(screen);
  AddMapLesson(screen);
}

}  // namespace

// The builder is local to this file, so other code reaches it only through this registration.
void RegisterMapScreen() { Screens::Register("MapScene", BuildMapScreen); }

}  // namespace ovlet
