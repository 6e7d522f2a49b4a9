/*
 * Builds the show played around an opened egg, and the messages and buttons that follow it. The
 * rare and legend titles, the light behind the egg and reward, the effects and the flash are all
 * hung from one object, and their references are stored in the OvletEndingScene on it. This code
 * places the pieces and leaves their timing to that component. The show is made first, then the
 * interface, whose root must be stored before the duplicate note is attached to it. Larger z lies
 * further back, which decides what the rays, dusk and reward cover.
 */
#include "egg_screen/Egg.h"
#include "egg_screen/OvletEndingScene.h"
#include "engine/Camera.h"
#include "scenes/common/Effects.h"
#include "scenes/common/Widgets.h"
#include "scenes/egg_screen/EggScreenParts.h"
#include "uikit/PopUp.h"
#include "uikit/pvAnimRotate.h"
#include "uikit/pvAnimScaleTween.h"

namespace ovlet {
namespace {

// Rays, twinkle, paper and golden stars share this point, so they stay together if the scene's
// height for the monster changes.
constexpr Vec3 REWARD_AT{0, OvletEndingScene::MON_APPEAR_DEST_Y};
/// Behind the egg and the reward, on their layer.
constexpr Vec3 BEHIND{0, 0, 1};

// The first effect is taken by value, so the caller's copy is untouched. Emissions keep their
// order, the first effect's ahead of the second's.
Effect Joined(Effect effect, const Effect& more) {
  effect.insert(effect.end(), more.begin(), more.end());
  return effect;
}

// Angles are in degrees with 90 pointing up, so 10 to 170 throws the shards up to 80 degrees to
// either side of vertical before gravity pulls them down.
Effect ShellBurst() {
  const Emission pieces{.sprites = {"fx_shell"},
                        .burst = 26,
                        .area = {1.6f, 2.6f},
                        .life = {0.9f, 1.5f},
                        .size = {0.25f, 0.62f},
                        .speed = {5, 12},
                        .direction = {10, 170},
                        .gravity = 13,
                        .drag = 1,
                        .spin = {-400, 400},
                        .fadeOut = 0.2f};
  return Joined({pieces}, fx::StarBurst(2.2f));
}

/// Paper that keeps falling from above the screen.
Effect RareShower() {
  // A copy of the confetti's first emission, so these changes do not reach the untouched confetti
  // joined in below. With no burst, a steady rate and a loop, the paper keeps coming, while the
  // joined confetti adds its own.
  Emission rain = fx::Confetti().front();
  rain.burst = 0;
  rain.rate = 14;
  rain.loop = true;
  rain.area = {Camera::SIZE.x, 11};
  rain.speed = {1, 2};
  // Within 20 degrees of 270, which is straight down.
  rain.direction = {250, 290};
  rain.gravity = 4;
  rain.fadeIn = 0.15f;
  return Joined(Joined({rain}, fx::Confetti()), fx::Twinkle({5.5f, 5}, {Color::White(), theme::SKY}));
}

/// Rings and golden stars that pour out of the monster.
Effect LegendGlory() {
  // The first burst matches the steady state: 26 stars a second, each living about 1.55 seconds,
  // keep roughly 40 in the air, so the flow neither thins nor swells after the start. A ring comes
  // every 1.25 seconds and lives 1.2, so one has gone before the next appears.
  return {{.sprites = {"fx_star", "fx_spark"},
           .colors = {theme::GOLD, theme::AMBER, Color::White()},
           .burst = 40,
           .rate = 26,
           .loop = true,
           .life = {1.2f, 1.9f},
           .size = {0.2f, 0.42f},
           .growth = 1.8f,
           .speed = {2.4f, 4.4f},
           .spin = {-160, 160}},
          {.sprites = {"fx_halo"},
           .colors = {theme::GOLD},
           .burst = 1,
           .rate = 0.8f,
           .loop = true,
           .life = {1.2f},
           .size = {2.6f},
           .growth = 3,
           .fadeOut = 0.8f}};
}

// What differs between the rare and the legend title. AddTitles fills it by position, and the two
// texts and the two colours would each still compile if swapped, so keep the order of the fields.
struct Honours {
  std::string_view key;
  const char* ribbon;
  int stars;
  /// Darkens the stage, so that the rays stand out.
  Color dusk;
  Color rays;
};

/// Returns the ribbon, under `title`.
Object& AddHonours(Object& title, const Honours& honours) {
  // Three steps back, one behind the rays, so it darkens the stage without dimming them.
  AddPicture(title, "dusk", {.sprite = "white", .at = BEHIND * 3, .size = Camera::SIZE, .color = honours.dusk});
  // AddRays leaves a pvAnimRotate on the object it returns; its speed is replaced here, and the
  // negative sign turns these rays the other way from a positive one.
  AddRays(title, "rays", REWARD_AT + BEHIND * 2, 11, honours.rays).Owner().Get<pvAnimRotate>().unitAngle = -0.25f;

  Object& ribbon = AddPicture(title, "ribbon", {.sprite = honours.ribbon, .at = {0, 4.1f}}).Owner();
  ribbon.SetLayer(Layer::UI);
  ribbon.Add<PopUp>(0.1f, 1.0f);
  AddLabel(ribbon, "rank",
           {.at = {0, 0.14f},
            .box = {4.5f, 0.72f},
            .key = honours.key,
            .style = theme::Banner,
            .size = 0.56f,
            .color = Color::White()});
  for (int i = 0; i < honours.stars; ++i) {
    // Centres the row whatever the count, with 0.72 between stars. Three stand at -0.72, 0 and
    // 0.72; four at -1.08, -0.36, 0.36 and 1.08.
    const float x = 0.72f * (static_cast<float>(i) - static_cast<float>(honours.stars - 1) / 2);
    AddPicture(ribbon, "star", {.sprite = "icon_star", .at = {x, -0.62f}, .fit = 0.72f});
  }
  return ribbon;
}

// Each title keeps its dusk, rays and ribbon under a single object, so the scene can handle a
// whole title through one field. The legend's dusk is nearly twice as opaque as the rare one's,
// 0.82 against 0.45.
void AddTitles(OvletEndingScene& ending) {
  ending.rare_congrat_title_ = ending.Owner().AddChild("rare_congrat_title_");
  AddHonours(*ending.rare_congrat_title_,
             {"RARE_MONSTER", "ribbon_rare", 3, Color::Hex(0x2b2a7a).WithAlpha(0.45f), theme::SKY});

  ending.legend_congrat_title_ = ending.Owner().AddChild("legend_congrat_title_");
  Object& ribbon = AddHonours(*ending.legend_congrat_title_, {"LEGEND_MONSTER", "ribbon_legend", 4,
                                                              Color::Hex(0x24102e).WithAlpha(0.82f), theme::AMBER});
  // Hung from the ribbon rather than the title, so the crown follows the ribbon as it pops up.
  MakeBob(AddPicture(ribbon, "crown", {.sprite = "icon_crown", .at = {0, 0.98f}, .fit = 1.05f}).Owner(), 0.06f);
}

/// Dusk closes in on the egg while light streams out of it.
Object& AddSuspense(Object& parent) {
  Object& suspense = parent.AddChild("suspense_", Egg::INIT_POSITION + BEHIND * 2);
  Object& dusk = AddPicture(suspense, "dusk", {.sprite = "fx_vignette", .size = Vec2{8, 16.5f}}).Owner();
  auto& closeIn = dusk.Add<pvAnimScaleTween>();
  // The vignette starts at 3.5 times its scale, with its dark rim far out, and shrinks for 2.2
  // seconds, quickly at first and then more slowly.
  closeIn.scaleFrom = {3.5f, 3.5f};
  closeIn.tweenTime = 2.2f;
  closeIn.easeType = Ease::OutQuad;
  // Takes only the last emission of EggAura, the sparks, and leaves out the glow. It relies on
  // that order. The effect has no field in the scene, so it starts by itself when the suspense is
  // shown.
  AddEffect(suspense, "sparks", {EggAura().back()}).playOnEnable = true;
  return suspense;
}

void AddShow(OvletEndingScene& ending) {
  Object& object = ending.Owner();
  ending.suspense_ = AddSuspense(object);
  // One step behind the egg and one in front of the suspense, so the dusk does not cover these
  // rays.
  ending.razor_ = AddRays(object, "razor_", Egg::INIT_POSITION + BEHIND, 11, Color::Hex(0xfffbe6)).Owner();
  ending.razor_->Add<PopUp>(0.4f, 0.25f);

  // Rays and glow share this parent, so they pop up and move as one.
  ending.reward_back_light_ = object.AddChild("reward_back_light_", BEHIND);
  ending.reward_back_light_->Add<PopUp>(0.3f, 0.5f);
  AddRays(*ending.reward_back_light_, "rays", {}, 8, Color::Hex(0xffdc55));
  AddPicture(*ending.reward_back_light_, "glow", {.sprite = "fx_glow", .fit = 6});
  // No sprite yet: the fit scales whichever picture is set later into a square 3.2 wide.
  ending.item_image_ = AddPicture(object, "item_image_", {.fit = 3.2f});
  AddTitles(ending);

  Object& effects = object.AddChild("effects");
  effects.SetLayer(Layer::FX);
  ending.egg_break_effect_ = AddEffect(effects, "egg_break_effect_", ShellBurst(), Egg::INIT_POSITION);
  ending.common_and_uncommon_effect_ =
      AddEffect(effects, "common_and_uncommon_effect_", fx::Twinkle({4.6f, 4.4f}), REWARD_AT);
  ending.rare_and_legend_effect_ = AddEffect(effects, "rare_and_legend_effect_", RareShower(), REWARD_AT);
  // Kept out of the FX parent and half a step back, so the stars pour out from behind the monster
  // but in front of the title's rays and dusk.
  ending.legend_only_effect_ = AddEffect(object, "legend_only_effect_", LegendGlory(), REWARD_AT + BEHIND * 0.5f);

  ending.flash_screen_ = AddPicture(object, "flash_screen_",
                                    {.sprite = "white", .at = {0, 0, depth::TOP_BAR - 0.1f}, .size = Camera::SIZE});
  ending.flash_screen_->Owner().SetLayer(Layer::UI);
}

// Reads ending_ui_root_, so that field must be set before the call.
void AddDuplicateNote(OvletEndingScene& ending) {
  auto& note =
      ending.ending_ui_root_->AddChild("duplicatedMonsterMessageBox", {0, -4.47f}).Add<pvDoNotShowAgainToday>();
  Object& plate =
      AddPicture(note.Owner(), "DuplicatedMonsterMessage", {.sprite = "card", .size = Vec2{6.9f, 1.2f}}).Owner();
  // Text and button share the 6.9 wide plate: the text box runs from -3.23 to 1.27 and the button
  // from 1.35 to 3.31, which leaves 0.08 between them. Widening either one makes them overlap.
  AddLabel(plate, "message",
           {.at = {-0.98f, 0.04f},
            .box = {4.5f, 0.66f},
            .key = "DUPLICATED_MON_INFO_MSG",
            .style = theme::Note,
            .color = theme::INK,
            .align = Align::Left});
  note.doNotShowTarget = plate;
  note.doNotShowButton =
      AddButton(plate, "doNotShowButton",
                {.at = {2.33f, 0.03f}, .size = {1.96f, 0.92f}, .key = "DO_NOT_SHOW_AGAIN", .style = theme::Aside});
  ending.duplicatedMonsterMessageBox = note;
}

void AddEndingInterface(OvletEndingScene& ending) {
  Object& root = AddInterface(ending.Owner(), "ending_ui_root_", depth::CONTROLS);
  // Stored before AddDuplicateNote runs, since that function finds its parent through this field.
  ending.ending_ui_root_ = root;

  // In the gap that the egg leaves: between its halves, under the reward and over the nest.
  ending.greetingBox = AddBubble(root, "greetingBox", {.at = {0, -2.14f}, .size = {4.9f, 1.44f}, .tail = Tail::Up});
  ending.greetingBox->Add<PopUp>();
  TextMesh& message = AddLabel(*ending.greetingBox, "msgTxt", {.at = {0, 0.03f}, .box = {4.45f, 1.14f}, .size = 0.31f});
  // The typewriter sits on the label's own object and is handed the mesh that it writes to.
  ending.message_typewriter_ = message.Owner().Add<pvTypewriter>();
  ending.message_typewriter_->msgTxt = message;

  AddDuplicateNote(ending);

  // The buttons span -3.45 to -0.25 and -0.09 to 3.45, so their outer edges line up with those of
  // the 6.9 wide note above.
  Object& bar = root.AddChild("bottomButtonBar", {0, -5.7f});
  ending.bottomButtonBar = bar;
  ending.collBtn = AddButton(bar, "collBtn",
                             {.at = {-1.85f, 0}, .size = {3.2f, 1.1f}, .key = "COLLECTION", .icon = "icon_collection"});
  ending.replayBtn = AddButton(
      bar, "replayBtn",
      {.at = {1.68f, 0}, .size = {3.54f, 1.1f}, .key = "REPLAY", .icon = "icon_egg", .style = theme::Confirm});
}

}  // namespace

void AddEggBreak(Object& screen) {
  auto& ending = screen.AddChild("OvletEndingScene").Add<OvletEndingScene>();
  AddShow(ending);
  AddEndingInterface(ending);
}

}  // namespace ovlet
