/*
 * Builds the evolution fruit's dialog and the show that goes with it, and hands the parts to the
 * fields of EvoDialog and EvoAnimationPlayer. Only layout, looks and effect settings are decided
 * here; those two components run them. The show is layered by depth around MONSTER_AT, where a
 * smaller z lies nearer: the backdrop two units behind the monster, the aura and the closing rings
 * one behind, the success burst one in front. A new part needs a depth that fits between these
 * steps.
 */
#include "scenes/hub/Evolution.h"

#include "hub/collection/EvoAnimationPlayer.h"
#include "hub/collection/EvoDialog.h"
#include "hub/collection/MonsterScene.h"
#include "scenes/common/Effects.h"
#include "uikit/PopUp.h"

namespace ovlet {
namespace {

// Taken from MonsterScene, so that the backdrop and the effects stay lined up if the picture's
// place changes there.
constexpr Vec3 MONSTER_AT = MonsterScene::PICTURE_POSITION;

/// Light that fills the screen and dies away.
Emission Flash(float seconds) {
  // A single sprite in a single burst. At size 16 it is larger than the backdrop's night picture,
  // which is 8 by 15.
  return {.sprites = {"white"}, .burst = 1, .life = {seconds}, .size = {16}, .fadeOut = 0.85f};
}

/// Rings that close in on the monster, and sparks that stream up past it.
Effect Gathering() {
  // The rings and the sparks loop, so they go on until something stops them, while the flash at
  // the end of the list is one burst.
  return {{.sprites = {"fx_ring"},
           .colors = {Color::White().WithAlpha(0.7f), theme::GOLD.WithAlpha(0.7f)},
           .rate = 2.2f,
           .loop = true,
           .life = {0.8f},
           .size = {9},
           .growth = 0.2f,
           .fadeIn = 0.6f,
           .fadeOut = 0.2f},
          {.sprites = {"fx_star", "fx_spark"},
           .colors = {theme::GOLD, theme::SKY, theme::PINK, Color::White()},
           .rate = 40,
           .loop = true,
           .area = {7, 11},
           .life = {0.6f, 1.0f},
           .size = {0.16f, 0.42f},
           .speed = {2, 5},
           .direction = {90},
           .fadeIn = 0.3f},
          Flash(0.4f)};
}

Effect Triumph() {
  Effect effect = fx::Confetti();
  // The loop keeps the returned burst alive until it ends, so the parts can be moved out of it
  // instead of copied.
  for (Emission& part : fx::StarBurst(2.6f)) effect.push_back(std::move(part));
  effect.push_back(Flash(0.7f));
  return effect;
}

void AddDialog(Object& screen) {
  auto& dialog = screen.AddChild("EvoDialog").Add<EvoDialog>();
  const WindowParts window = AddWindow(dialog.Owner(), "rootWin", {.size = {6.3f, 6.8f}, .title = "EVO_FRUIT"});
  dialog.rootWin = window.root;
  dialog.blackScreen = window.blackScreen;

  // One point for the rays, the fruit and the twinkle, so that they stay concentric when it is
  // moved.
  constexpr Vec3 FRUIT_AT{0, 1.62f};
  AddRays(window.box, "rays", FRUIT_AT, 3.0f, theme::VIOLET);
  MakeBob(AddPicture(window.box, "fruit", {.sprite = "evo_fruit_1", .at = FRUIT_AT, .fit = 1.8f}).Owner());
  AddEffect(window.box, "twinkle", fx::Twinkle({2.8f, 1.6f}, {theme::AMBER, theme::VIOLET}), FRUIT_AT).playOnEnable =
      true;
  Object& well =
      AddPicture(window.box, "well", {.sprite = "well", .at = {0, 0.32f}, .size = Vec2{2.8f, 0.52f}}).Owner();
  dialog.myFruitCountLabel = AddLabel(well, "myFruitCountLabel", {.box = {2.5f, 0.38f}, .style = theme::Amount});
  dialog.msgTxt = AddLabel(window.box, "msgTxt", {.at = {0, -0.95f}, .box = {5.3f, 1.7f}});
  dialog.noBtn = window.AddNoButton("noBtn");
  dialog.yesBtn = window.AddYesButton("yesBtn");
}

Object& AddBackdrop(Object& parent) {
  Object& backdrop = parent.AddChild("evoBackdrop", MONSTER_AT + Vec3{0, 0, 2});
  backdrop.SetLayer(Layer::Default);
  AddPicture(backdrop, "night",
             {.sprite = "white", .size = Vec2{8, 15}, .color = Color::Hex(0x2c1a5c).WithAlpha(0.9f)});
  Object& light = backdrop.AddChild("light");
  // The pop-up sits on the parent of both sets of rays and the glow, so they grow as one, while
  // the night picture outside it does not.
  light.Add<PopUp>(0.2f, 0.6f);
  AddRays(light, "outerRays", {}, 17, theme::VIOLET);
  Object& mirror = light.AddChild("mirror");
  // Mirrored, so that it turns against the outer rays.
  mirror.SetScale({-1, 1});
  AddRays(mirror, "innerRays", {}, 11);
  AddPicture(light, "glow", {.sprite = "fx_glow", .fit = 11});
  return backdrop;
}

void AddShow(Object& screen) {
  Object& root = AddInterface(screen, "EvoAnimationPlayer");
  auto& show = root.Add<EvoAnimationPlayer>();
  // A smaller z is nearer, so this lies half a unit in front of the usual window depth.
  show.touchBarrier = AddShield(root, "touchBarrier", depth::WINDOW - 0.5f);

  Object& fruit = AddPicture(root, "eatAnim", {.at = {1.0f, -1.3f, -1}, .fit = 1.9f, .flipX = true}).Owner();
  fruit.Add<PopUp>(0.2f, 0.3f);
  // The picture was made without a sprite, and the clip supplies its frames. The whole fruit is
  // listed twice, so it stays for two steps before the first bite shows.
  show.eatAnim = fruit.Add<SpriteAnimator>();
  // Timed so that the first and the last bite fall on their sounds.
  show.eatAnim->clips[EvoAnimationPlayer::EAT_CLIP] = {
      {"evo_fruit_1", "evo_fruit_1", "evo_fruit_2", "evo_fruit_3", "evo_fruit_4"}, 0.32f};
  Object& aboveButton = root.AddChild("eatAnchor", {-0.14f, -2.2f});
  show.eatFlyToast = MakeFlyToast(aboveButton.AddChild("eatFlyToast"), {.color = Color::White()});

  show.evoBackdrop = AddBackdrop(root);
  // Halfway between the monster and its backdrop, so that the aura and the rings are hidden by
  // neither the night picture nor its rays.
  Object& behind = root.AddChild("behind", MONSTER_AT + Vec3{0, 0, 1});
  behind.SetLayer(Layer::Default);
  show.evoBackgroundFx1 = AddEffect(behind, "evoBackgroundFx1", fx::Aura(theme::GOLD));
  show.evoBackgroundFx2 = AddEffect(behind, "evoBackgroundFx2", Gathering());
  show.evoSuccessFx = AddEffect(root, "evoSuccessFx", Triumph(), MONSTER_AT + Vec3{0, 0, -1});
  Object& belowMonster = root.AddChild("successAnchor", {0, -3.0f, -1.1f});
  show.evoSuccessFlyToast = MakeFlyToast(belowMonster.AddChild("evoSuccessFlyToast"),
                                         {.style = theme::Banner, .size = 1.0f, .height = 0.5f, .seconds = 1.8f});
}

}  // namespace

void AddEvolution(Object& screen) {
  AddDialog(screen);
  AddShow(screen);
}

}  // namespace ovlet
