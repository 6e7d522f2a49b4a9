/*
 * Builds the dialogs for a new monster and for a cleared stage, the latter with two windows: one
 * that offers the next stage and one for when all stages are done. Each window comes from the same
 * helper, starts hidden, and has its parts stored in the fields of the dialog component, which
 * shows it and writes the labels that have no key. The window's panel has to exist before anything
 * is placed in it, so every builder makes the window first.
 */
#include "data/StageConfig.h"
#include "egg_screen/NewMonsterDialog.h"
#include "egg_screen/StageClearDialog.h"
#include "scenes/common/Effects.h"
#include "scenes/common/Widgets.h"
#include "scenes/egg_screen/EggScreenParts.h"
#include "text/Format.h"

namespace ovlet {
namespace {

// A little nearer than ordinary windows, so a dialog covers one that is open at the usual depth.
constexpr float DIALOG_DEPTH = depth::WINDOW - 0.1f;

// The usual pop-up is off because these dialogs scale their panel in themselves; a second
// animation would work on the same scale.
WindowParts AddCelebration(Object& parent, std::string name, Vec2 size, std::string_view title) {
  return AddWindow(parent, std::move(name), {.size = size, .title = title, .z = DIALOG_DEPTH, .popsUp = false});
}

/// From behind the panel, so that it hides no text.
void AddConfetti(Object& window) {
  // Hung from the window's root with no field of its own, so it plays by itself when the root is
  // shown.
  AddEffect(window, "confetti", fx::Confetti(), {0, 3.2f, -0.005f}).playOnEnable = true;
}

/// A sunlit niche for the picture that a dialog is about.
Object& AddNiche(Object& box, Vec3 at, Vec2 size) {
  Object& niche = AddPicture(box, "niche", {.sprite = "well", .at = at, .size = size}).Owner();
  Object& light = niche.AddChild("light");
  // The clip leaves a rim of 0.07 on each side: a niche of 5.4 by 3.4 shows rays within 5.26 by
  // 3.26. The rays are made 1.15 times as wide as the niche, so they run past the clip and are cut
  // there. It sits on a separate child, so pictures later added to the niche are not under it.
  light.clip = Bounds::Around({}, size - Vec2{0.14f, 0.14f});
  AddRays(light, "rays", {}, size.x * 1.15f, Color::White());
  return niche;
}

// Hangs the card from dialog.box, so that field must be set first. The title and both numbers have
// no key because code writes them. From left to right come the icon, the old power in a soft
// colour, the arrow, and the new power, larger and in gold.
void AddPowerGain(NewMonsterDialog& dialog, Vec3 at) {
  Object& card = AddPicture(*dialog.box, "powerGain", {.sprite = "card", .at = at, .size = Vec2{5.4f, 1.62f}}).Owner();
  dialog.powerTitle =
      AddLabel(card, "powerTitle", {.at = {0, 0.42f}, .box = {5.0f, 0.44f}, .style = theme::Accent, .size = 0.33f});
  AddPicture(card, "icon", {.sprite = "icon_power", .at = {-1.85f, -0.22f}, .fit = 0.7f});
  dialog.prevPower = AddLabel(
      card, "prevPower",
      {.at = {-0.9f, -0.22f}, .box = {1.1f, 0.56f}, .style = theme::Amount, .size = 0.44f, .color = theme::SOFT_INK});
  AddPicture(card, "arrow", {.sprite = "icon_arrow_right", .at = {0.1f, -0.22f}, .fit = 0.5f, .color = theme::GREEN});
  dialog.currPower = AddLabel(
      card, "currPower",
      {.at = {1.25f, -0.22f}, .box = {1.5f, 0.76f}, .style = theme::Count, .size = 0.6f, .color = theme::GOLD});
}

void AddNextStageCard(StageClearDialog& dialog) {
  const WindowParts window = AddCelebration(dialog.Owner(), "defaultRoot", {6.4f, 7.4f}, "STAGE_CLEAR");
  dialog.defaultRoot = window.root;
  dialog.defaultBox = window.box;
  // AddWindow names the panel itself; the new name matches the field and tells it from the panel
  // of the dialog's other window.
  window.box.name = "defaultBox";
  dialog.blackScreen = window.blackScreen;
  dialog.defaultBox_CloseBtn = window.AddCloseButton("defaultBox_CloseBtn");
  AddLabel(window.box, "cheer",
           {.at = {0, 2.68f}, .box = {5.4f, 0.5f}, .key = "CONGRATULATION", .style = theme::Accent});
  for (int stageId = 1; stageId <= StageConfig::StageCount(); ++stageId) {
    // The size is read before the picture is added, so stage 1 becomes "stageImgs[0]" and a
    // stage's index is its id less one. The previews all lie on the same spot.
    const std::string name = Indexed("stageImgs", dialog.stageImgs.size());
    dialog.stageImgs.emplace_back(
        AddPicture(window.box, name, {.sprite = Format("preview_stage{0}", stageId), .at = {0, 1.2f}, .fit = 5.5f})
            .Owner());
  }
  Object& tag = AddPicture(window.box, "tag",
                           {.sprite = "pill", .at = {0, 0.16f}, .size = Vec2{2.1f, 0.58f}, .color = theme::SOFT_INK})
                    .Owner();
  dialog.stageNo = AddLabel(tag, "stageNo", {.style = theme::OnPlate, .size = 0.33f});
  dialog.stageName = AddLabel(window.box, "stageName",
                              {.at = {0, -0.5f}, .box = {5.4f, 0.64f}, .style = theme::Heading, .size = 0.5f});

  dialog.nextStageBtn = AddButton(
      window.box, "nextStageBtn",
      {.at = {0, -1.58f}, .size = {4.8f, 1.15f}, .key = "GO_TO_NEXT_STAGE", .icon = "stage1", .style = theme::Confirm});
  // AddButton returns only the button, so its icon is looked up by name. The button must be given
  // an icon above, or the search finds nothing and the renaming below has no object to work on.
  for (const auto& sprite : dialog.nextStageBtn->Owner().FindAllInTree<Sprite>()) {
    if (sprite->Owner().name == "icon") dialog.nextStageBtnIcon = sprite;
  }
  dialog.nextStageBtnIcon->Owner().name = "nextStageBtnIcon";
  dialog.replayBtn =
      AddButton(window.box, "replayBtn",
                {.at = {0, -2.78f}, .size = {4.8f, 1.0f}, .key = "CONTINUE_COLLECT_LEGEND", .icon = "icon_egg"});
  AddConfetti(window.root);
}

void AddAllClearBox(StageClearDialog& dialog) {
  const WindowParts window = AddCelebration(dialog.Owner(), "allClearRoot", {6.4f, 7.4f}, "CONGRATULATION");
  dialog.allClearRoot = window.root;
  dialog.allClearBox = window.box;
  window.box.name = "allClearBox";
  dialog.allClear_blackScreen = window.blackScreen;
  // Both windows of this dialog have a black screen, so this one is renamed after its own field.
  window.blackScreen.Owner().name = "allClear_blackScreen";
  dialog.allClear_CloseBtn = window.AddCloseButton("allClear_CloseBtn");

  // The eight stages in an arch around the crown.
  Object& niche = AddNiche(window.box, {0, 1.25f}, {5.5f, 3.3f});
  MakeBob(AddPicture(niche, "crown", {.sprite = "icon_crown", .at = {0, -0.62f}, .fit = 1.9f}).Owner());
  for (int stageId = 1; stageId <= StageConfig::StageCount(); ++stageId) {
    // Runs from 0 for the first stage to 1 for the last. Dividing by the count less one needs at
    // least two stages.
    const float along = static_cast<float>(stageId - 1) / static_cast<float>(StageConfig::StageCount() - 1);
    // Spreads the stages over a half circle of radius 2.12, from 180 degrees on the left to 0 on
    // the right. With eight stages the step is about 25.7 degrees; the first lands at (-2.12,
    // -1.02) and the last at (2.12, -1.02), and all fit inside the 5.5 by 3.3 niche.
    const Vec2 at = Vec2{0, -1.02f} + Direction(Lerp(180.0f, 0.0f, along)) * 2.12f;
    AddPicture(niche, "stage", {.sprite = Format("stage{0}", stageId), .at = Vec3(at), .fit = 0.96f});
  }
  AddLabel(window.box, "message", {.at = {0, -1.3f}, .box = {5.4f, 1.5f}, .key = "ALL_STAGE_CLEAR_MSG"});
  dialog.allClear_replayBtn = window.AddOkButton("allClear_replayBtn", "REPLAY");
  AddConfetti(window.root);
}

}  // namespace

void AddNewMonsterDialog(Object& screen) {
  auto& dialog = screen.AddChild("NewMonsterDialog").Add<NewMonsterDialog>();
  const WindowParts window = AddCelebration(dialog.Owner(), "root", {6.3f, 8.6f}, "NEW_MONSTER");
  dialog.root = window.root;
  // Must come before AddPowerGain, which uses it as the parent of its card.
  dialog.box = window.box;
  dialog.blackScreen = window.blackScreen;
  // Made without a sprite; the picture set later is scaled into a 3.1 square, which fits the
  // niche's height of 3.4.
  dialog.monImg =
      AddPicture(AddNiche(window.box, {0, 1.85f}, {5.4f, 3.4f}), "monImg", {.at = {0, -0.05f}, .fit = 3.1f});
  MakeBob(dialog.monImg->Owner());
  dialog.message = AddLabel(window.box, "message", {.at = {0, -0.42f}, .box = {5.4f, 0.9f}});
  AddPowerGain(dialog, {0, -1.82f});
  dialog.okBtn = window.AddOkButton("okBtn", "OK_GREAT");
}

void AddStageClearDialog(Object& screen) {
  auto& dialog = screen.AddChild("StageClearDialog").Add<StageClearDialog>();
  AddNextStageCard(dialog);
  AddAllClearBox(dialog);
}

}  // namespace ovlet
