/*
 * Describes particle effects as plain lists of emissions and builds them, along with rays, trails,
 * bobbing and rising texts, on engine objects. The functions in fx only return data; nothing is
 * made until MakeEffect turns the list into particle systems, directly, on a new child or later
 * from a template. The functions that take an existing object add to it and leave its layer alone,
 * so a caller that needs a particular layer sets it.
 */
#include "scenes/common/Effects.h"

#include "uikit/PopUp.h"
#include "uikit/pvAnimMove.h"
#include "uikit/pvAnimRotate.h"

namespace ovlet {
namespace {

const std::vector<Color> PARTY_COLORS = {theme::PINK, theme::AMBER,  theme::GREEN,
                                         theme::SKY,  theme::VIOLET, theme::GOLD};

// The size starts at a quarter of the width and growth is 4, so the two multiply back to the
// width: 2.2 starts at 0.55. The ring lives for 0.55 of the duration, so it is gone before the
// emission's time is up.
Emission Ring(float width, Color color, float duration) {
  return {.sprites = {"fx_ring"},
          .colors = {color},
          .burst = 1,
          .duration = duration,
          .life = {duration * 0.55f},
          .size = {width / 4},
          .growth = 4,
          .fadeOut = 0.7f};
}

LabelOptions LabelOf(const RisingTextOptions& options) {
  return {.key = options.key, .style = options.style, .size = options.size, .color = options.color};
}

/// A label, with the icon on its left if there is one.
TextMesh& AddRisingLabel(Object& object, std::string name, const RisingTextOptions& options, Ref<Sprite>& icon) {
  LabelOptions label = LabelOf(options);
  // Without an icon the label keeps its default place and `icon` stays as it came. With one, the
  // icon's right edge is at -0.3 of its size and the label is placed at -0.2, which leaves a gap.
  // The score style's 0.52 gives an icon of 0.728, centred at -0.58.
  if (!options.icon.empty()) {
    const float iconSize = options.size.value_or(options.style.size) * 1.4f;
    icon = AddPicture(object, "toastIcon", {.sprite = options.icon, .at = {-iconSize * 0.8f, 0}, .fit = iconSize});
    label.at = {-iconSize * 0.2f, 0};
    label.align = Align::Left;
  }
  return AddLabel(object, std::move(name), label);
}

}  // namespace

namespace fx {

Effect Sparks(Color color) {
  return {{.sprites = {"fx_spark"},
           .colors = {Color::White(), color},
           .burst = 6,
           .duration = 0.35f,
           .life = {0.22f, 0.35f},
           .size = {0.3f, 0.6f},
           .growth = 0.3f,
           .speed = {2.5f, 5.5f},
           .drag = 5}};
}

Effect StarBurst(float scale) {
  return {{.sprites = {"fx_star", "fx_spark"},
           .colors = {Color::White(), theme::GOLD, theme::AMBER},
           .burst = static_cast<int>(14 * scale),
           .duration = 0.7f,
           .life = {0.4f, 0.7f},
           .size = {0.28f, 0.56f},
           .growth = 0.4f,
           .speed = {3 * scale, 7 * scale},
           .gravity = 3,
           .drag = 4,
           .spin = {-240, 240}},
          Ring(2.2f * scale, Color::White(), 0.6f)};
}

Effect Confetti() {
  return {{.sprites = {"fx_confetti", "fx_confetti", "fx_star"},
           .colors = PARTY_COLORS,
           .burst = 70,
           .duration = 2.4f,
           .area = {1.5f, 0.4f},
           .life = {1.5f, 2.4f},
           .size = {0.2f, 0.36f},
           .speed = {5, 15},
           .direction = {35, 145},
           .gravity = 7,
           .drag = 2.6f,
           .spin = {-420, 420},
           .fadeOut = 0.25f}};
}

Effect CoinBurst() {
  return {{.sprites = {"icon_gold"},
           .burst = 5,
           .duration = 0.5f,
           .life = {0.35f, 0.5f},
           .size = {0.26f, 0.4f},
           .speed = {3, 5.5f},
           .direction = {45, 135},
           .gravity = 16,
           .spin = {-300, 300},
           .fadeOut = 0.3f},
          Sparks().front()};
}

Effect Explosion(float scale) {
  return {
      {.sprites = {"fx_puff"},
       .colors = {Color::Hex(0xd9cfc7), Color::Hex(0x9a8a84)},
       .burst = 7,
       .duration = 0.7f,
       .life = {0.45f, 0.7f},
       .size = {0.6f * scale, 0.9f * scale},
       .growth = 1.6f,
       .speed = {2 * scale, 4 * scale},
       .gravity = -2,
       .drag = 4,
       .spin = {-60, 60},
       .fadeOut = 0.6f},
      {.sprites = {"fx_blast"}, .burst = 1, .life = {0.28f}, .size = {1.3f * scale}, .growth = 2, .spin = {-40, 40}},
      {.sprites = {"fx_spark"},
       .colors = {theme::GOLD, theme::AMBER, theme::CORAL},
       .burst = 10,
       .life = {0.3f, 0.5f},
       .size = {0.25f, 0.5f},
       .growth = 0.3f,
       .speed = {5 * scale, 9 * scale},
       .gravity = 8,
       .drag = 3}};
}

// The rate grows with the area, so that a large one does not look emptier: 3 by 3 gives 2 + 9 *
// 0.45 = 6.05.
Effect Twinkle(Vec2 area, std::vector<Color> colors) {
  return {{.sprites = {"fx_spark"},
           .colors = std::move(colors),
           .burst = 2,
           .rate = 2 + area.x * area.y * 0.45f,
           .loop = true,
           .area = area,
           .life = {0.7f, 1.3f},
           .size = {0.2f, 0.5f},
           .speed = {0.1f, 0.4f},
           .direction = {60, 120},
           .fadeIn = 0.35f,
           .fadeOut = 0.5f}};
}

// A new glow starts before the last has faded: at a rate of 3 and a life of 0.9, two or three
// overlap, so the light does not blink. The burst of 1 starts the first at once.
Effect Aura(Color color) {
  return {{.sprites = {"fx_glow"},
           .colors = {color.WithAlpha(0.55f)},
           .burst = 1,
           .rate = 3,
           .loop = true,
           .life = {0.9f},
           .size = {3.5f},
           .growth = 2,
           .fadeIn = 0.3f,
           .fadeOut = 0.6f,
           .additive = true},
          {.sprites = {"fx_spark", "fx_dot"},
           .colors = {Color::White(), color},
           .rate = 34,
           .loop = true,
           .area = {1, 1},
           .life = {0.7f, 1.1f},
           .size = {0.16f, 0.44f},
           .growth = 0.4f,
           .speed = {2.5f, 4.5f},
           .fadeIn = 0.2f}};
}

}  // namespace fx

// An empty effect throws from at(0). The first emission goes on the object itself and the others
// on children named "part"; the first system is returned to stand for the whole.
ParticleSystem& MakeEffect(Object& object, const Effect& effect) {
  auto& first = object.Add<ParticleSystem>(effect.at(0));
  for (std::size_t i = 1; i < effect.size(); ++i) object.AddChild("part").Add<ParticleSystem>(effect[i]);
  return first;
}

ParticleSystem& AddEffect(Object& parent, std::string name, const Effect& effect, Vec3 at) {
  return MakeEffect(parent.AddChild(std::move(name), at), effect);
}

Template<ParticleSystem> EffectTemplate(std::string name, Effect effect, Layer layer) {
  // The builder owns the effect, since it may run after the caller's copy is gone. It sets the
  // layer before the parts are made, as MakeEffect sets none.
  return {std::move(name), [effect = std::move(effect), layer](Object& object) {
            object.SetLayer(layer);
            MakeEffect(object, effect);
          }};
}

Sunburst& AddRays(Object& parent, std::string name, Vec3 at, float diameter, Color color) {
  auto& rays = parent.AddChild(std::move(name), at).Add<Sunburst>("fx_beam", diameter);
  rays.color = color;
  auto& turn = rays.Owner().Add<pvAnimRotate>();
  turn.unitAngle = 0.4f;
  turn.tickTime = 0;
  return rays;
}

// The picture is made without a sprite, which the caller gives it through the returned reference.
// Rays, burst and twinkle are its siblings, so the picture pops up alone.
Sprite& AddPrize(Object& parent, std::string name, Vec3 at, float size, float raysDiameter) {
  // Deeper than gold, which turns to khaki where it fades into a dark ground.
  AddRays(parent, "rays", at, raysDiameter, Color::Hex(0xffc23c));
  Sprite& picture = AddPicture(parent, std::move(name), {.at = at, .fit = size});
  picture.Owner().Add<PopUp>(0.3f, 0.35f);
  AddEffect(parent, "burst", fx::StarBurst(1.4f), at).playOnEnable = true;
  AddEffect(parent, "twinkle", fx::Twinkle({size * 1.5f, size * 1.2f}), at).playOnEnable = true;
  return picture;
}

TrailRenderer& MakeRubTrail(Object& object) {
  auto& trail = object.Add<TrailRenderer>("fx_dot");
  trail.color = Color::Hex(0xfffbe6);
  trail.width = 0.22f;
  trail.time = 0.18f;
  return trail;
}

// Both ends of the path are read from the position at the time of the call, so the object has to
// be in its place before this.
void MakeBob(Object& object, float height) {
  auto& bob = object.Add<pvAnimMove>();
  bob.localMoveFrom = object.LocalPosition();
  bob.localMoveTo = object.LocalPosition() + Vec3{0, height};
  bob.moveTime = 0.7f;
  bob.easeType = Ease::InOutSine;
  bob.loopType = Loop::PingPong;
  bob.playOnEnable = true;
}

pvFlyToast& MakeFlyToast(Object& object, const RisingTextOptions& options) {
  auto& toast = object.Add<pvFlyToast>();
  toast.msgTxt = AddRisingLabel(object, "msgTxt", options, toast.toastIcon);
  toast.FlyHeight = options.height;
  toast.ShowTime = options.seconds;
  toast.easeType = Ease::OutQuad;
  return toast;
}

pvFlyingToast& MakeFlyingToast(Object& object, const RisingTextOptions& options) {
  auto& toast = object.Add<pvFlyingToast>();
  toast.toastMessage = AddRisingLabel(object, "toastMessage", options, toast.toastIcon);
  toast.flyHeight = options.height;
  toast.flySecond = options.seconds;
  toast.easeType = Ease::OutQuad;
  return toast;
}

// The label sits on the object itself rather than on a child, and LabelOf drops the icon, so
// `options.icon` has no effect here.
TextFlyEffect& MakeTextFly(Object& object, const RisingTextOptions& options) {
  MakeLabel(object, LabelOf(options));
  auto& effect = object.Add<TextFlyEffect>();
  effect.Set_fly_height_(options.height);
  effect.Set_fly_sec_(options.seconds);
  return effect;
}

}  // namespace ovlet
