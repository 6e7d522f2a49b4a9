/*
 * Builds the parts of the screen where the egg is rubbed and hit. Eggs are registered as one
 * template per stage, so an egg is built from its stage's sprites when its template is used, while
 * the touch zone, hit effects and evolution effects are made at once as children of the screen.
 * All of them are placed by the same egg position, which keeps touches and effects on the shell.
 * The templates must be registered before an egg is asked for.
 */
#include "data/StageConfig.h"
#include "egg_screen/BonusHitFx.h"
#include "egg_screen/Egg.h"
#include "egg_screen/EggEvoAnimPlayer.h"
#include "egg_screen/EggSFXPlayer.h"
#include "egg_screen/EggTouchController.h"
#include "egg_screen/HitNumberSpray.h"
#include "scenes/common/Effects.h"
#include "scenes/common/Widgets.h"
#include "scenes/egg_screen/EggScreenParts.h"
#include "text/Format.h"

namespace ovlet {
namespace {

// The stage id selects all the art: stage 3 uses "egg3_body", "egg3_evo_left" and "nest_stage3",
// so a new stage needs sprites with these names.
void BuildEgg(Object& object, int stageId) {
  object.SetLocalPosition(Egg::INIT_POSITION);
  auto& egg = object.Add<Egg>();
  const auto addPart = [&](Object& parent, const char* name, const char* part, float z = 0) -> Sprite& {
    return AddPicture(parent, name, {.sprite = Format("egg{0}_{1}", stageId, part), .at = {0, 0, z}});
  };
  // The reward comes out from behind the halves.
  constexpr float HALVES = -0.01f;

  egg.normRoot = object.AddChild("normRoot");
  // Line and white are children of the body and follow it. The halves hang from the root instead,
  // so the body can be hidden without them.
  egg.normBody = addPart(*egg.normRoot, "normBody", "body");
  egg.normLine = addPart(egg.normBody->Owner(), "normLine", "line");
  egg.normWhite = addPart(egg.normBody->Owner(), "normWhite", "white");
  egg.normLeft = addPart(*egg.normRoot, "normLeft", "left", HALVES);
  egg.normRight = addPart(*egg.normRoot, "normRight", "right", HALVES);

  // The same tree with the evolved sprites under a root of its own, so the two looks can be
  // swapped whole.
  egg.evoRoot = object.AddChild("evoRoot");
  egg.evoBody = addPart(*egg.evoRoot, "evoBody", "evo_body");
  egg.evoLine = addPart(egg.evoBody->Owner(), "evoLine", "evo_line");
  egg.evoWhite = addPart(egg.evoBody->Owner(), "evoWhite", "evo_white");
  egg.evoLeft = addPart(*egg.evoRoot, "evoLeft", "evo_left", HALVES);
  egg.evoRight = addPart(*egg.evoRoot, "evoRight", "evo_right", HALVES);

  // Belongs to neither root, so both looks share it. At -0.02 it stands in front of the halves at
  // -0.01.
  egg.nest = AddPicture(object, "nest", {.sprite = Format("nest_stage{0}", stageId), .at = {0, -1.9f, -0.02f}}).Owner();
}

Effect HitSparks() {
  // The stock sparks are retuned to 4 larger ones, and each hit also throws a single chip of shell
  // upwards, within 70 degrees of vertical.
  Effect effect = fx::Sparks(theme::AMBER);
  effect.front().burst = 4;
  effect.front().size = {0.45f, 0.8f};
  effect.front().speed = {4, 7.5f};
  effect.push_back({.sprites = {"fx_shell"},
                    .burst = 1,
                    .duration = 0.1f,
                    .life = {0.4f, 0.5f},
                    .size = {0.2f, 0.32f},
                    .speed = {4, 7},
                    .direction = {20, 160},
                    .gravity = 22,
                    .spin = {-500, 500},
                    .fadeOut = 0.25f});
  return effect;
}

/// White, for the glove tints it gold or silver.
Effect GloveCoins() {
  Emission coins = fx::CoinBurst().front();
  coins.sprites = {"fx_coin"};
  return {coins};
}

/// Numbers stand in front of the sparks, on the layer above theirs.
void BuildHitNumber(Object& object) {
  object.SetLayer(Layer::UI);
  MakeTextFly(object, {.style = {0.5f, theme::GOLD, 0.085f}, .height = 2.9f});
  object.Add<HitNumberSpray>().reach = 1.9f;
}

/// In front of the numbers.
void BuildBonusText(Object& object) {
  object.SetLayer(Layer::UI);
  object.SetLocalPosition({0, 0, -0.01f});
  MakeTextFly(object, {.style = {0.5f, Color::Hex(0xffc4e0), 0.085f}});
}

// The rub trail is a live child placed on the egg. The others are templates, a name with the
// function that builds the object, so the components can make copies for their hits.
void AddHitEffects(Object& screen) {
  auto& hits = screen.AddChild("EggSFXPlayer").Add<EggSFXPlayer>();
  hits.rub_effect_ = MakeRubTrail(hits.Owner().AddChild("rub_effect_", Egg::INIT_POSITION));
  hits.hit_effect_ = EffectTemplate("hit_effect_", HitSparks());
  hits.text_effect_ = {"text_effect_", BuildHitNumber};
  hits.goldToastFx = EffectTemplate("goldToastFx", GloveCoins());
  hits.goldToast = {"goldToast", [](Object& object) {
                      object.SetLayer(Layer::UI);
                      MakeFlyToast(object, {.size = 0.46f, .color = theme::AMBER});
                    }};

  auto& bonus = screen.AddChild("BonusHitFx").Add<BonusHitFx>();
  bonus.hit_effect_ = EffectTemplate("hit_effect_", fx::StarBurst(0.8f));
  bonus.text_effect_ = {"text_effect_", BuildBonusText};
}

void AddEvolution(Object& screen) {
  Object& object = screen.AddChild("EggEvoAnimPlayer", Egg::INIT_POSITION);
  auto& player = object.Add<EggEvoAnimPlayer>();
  // One step behind the egg, so the glow frames the shell without covering it.
  player.backParticle = AddEffect(object, "backParticle", EggAura(), {0, 0, 1});
  Effect burst = fx::StarBurst(2.4f);
  // Only the confetti's first emission is added to the stars.
  burst.push_back(fx::Confetti().front());
  player.evoParticle = AddEffect(object, "evoParticle", burst);
  player.evoParticle->Owner().SetLayer(Layer::FX);
}

}  // namespace

// Retunes the stock aura: its first emission becomes a large, slow glow and its last the fast
// sparks. The aura must have at least two emissions, or the second set of values would overwrite
// the first. AddSuspense takes the last one alone, so the sparks have to stay at the end.
Effect EggAura() {
  Effect aura = fx::Aura(theme::GOLD);
  Emission& glow = aura.front();
  glow.colors = {theme::GOLD};
  glow.rate = 2;
  glow.size = {6};
  glow.growth = 1.7f;
  Emission& sparks = aura.back();
  sparks.sprites = {"fx_spark", "fx_star"};
  sparks.rate = 50;
  sparks.size = {0.4f, 0.8f};
  sparks.speed = {4, 7};
  return aura;
}

void RegisterEggTemplates() {
  for (int stageId = 1; stageId <= StageConfig::StageCount(); ++stageId) {
    // The id is captured by value because the builder runs later, when the loop variable no longer
    // exists.
    Resources::Register(Format(Egg::EGG_RES_NAME_FORMAT, stageId), [=](Object& object) { BuildEgg(object, stageId); });
  }
}

void AddEggPlay(Object& screen) {
  auto& touch = screen.AddChild("EggTouchController").Add<EggTouchController>();
  // Centred on the point where BuildEgg puts the egg, so the two move together if that constant
  // changes.
  touch.touch_zone_ = touch.Owner().AddChild("touch_zone_", Egg::INIT_POSITION);
  // Larger than the shell, so that a wild rub still counts.
  touch.touch_zone_->Add<BoxCollider>(Vec2{4.8f, 5.0f});
  AddHitEffects(screen);
  AddEvolution(screen);
}

}  // namespace ovlet
