/*
 * Registers one background template for each stage in StageConfig. When a template is built, it
 * puts up the stage's picture, looks up the ambience for that stage, and adds drifting motes and,
 * on some stages, two clouds. Both are children of the picture and so go where it goes.
 */
#include "data/StageConfig.h"
#include "egg_screen/StageBackgroundManager.h"
#include "engine/Camera.h"
#include "scenes/common/Effects.h"
#include "scenes/common/Widgets.h"
#include "scenes/egg_screen/EggScreenParts.h"
#include "text/Format.h"
#include "uikit/CloudAnimation.h"

namespace ovlet {
namespace {

// Headings are in degrees, with 90 straight up and 270 straight down, so things fall at a slight
// slant.
constexpr float FALLING = 265;
constexpr float RISING = 90;

/// A few small things that drift across the whole view. They appear anywhere, so the air is never empty.
struct Motes {
  const char* sprite;
  std::vector<Color> colors;
  int count;
  float size;
  float speed;
  float heading;
  // The largest turn either way. Left at zero, the motes keep their angle, as bubbles and dots do.
  float spin = 0;
};

struct Ambience {
  Motes motes;
  bool hasClouds = false;
};

// Ids outside 1 to 7 get the default stars, so a stage added to the config still has motes, though
// its picture must exist too.
Ambience AmbienceOf(int stageId) {
  constexpr Color WHITE = Color::White();
  switch (stageId) {
    case 1: return {{"fx_leaf", {Color::Hex(0x9be15d), Color::Hex(0xffd75e), theme::GREEN}, 9, 0.3f, 0.7f, 245, 70}};
    case 2: return {{"fx_bubble", {WHITE}, 9, 0.42f, 0.5f, RISING}, true};
    case 3: return {{"fx_confetti", {WHITE, theme::PINK, theme::GOLD, theme::SKY}, 14, 0.2f, 0.6f, FALLING, 120}, true};
    case 4: return {{"fx_spark", {theme::SKY, WHITE, Color::Hex(0xf3b4ff)}, 14, 0.28f, 0.15f, RISING}};
    case 5: return {{"fx_dot", {theme::CREAM, theme::GOLD}, 18, 0.08f, 1.1f, 5}, true};
    case 6: return {{"fx_dot", {WHITE}, 28, 0.14f, 0.8f, FALLING}};
    case 7: return {{"fx_shard", {theme::AMBER, theme::CORAL, theme::GOLD}, 18, 0.17f, 0.9f, RISING, 160}};
    default: return {{"fx_star", {theme::GOLD, WHITE}, 12, 0.2f, 0.2f, FALLING, 40}};
  }
}

// `count` is roughly how many motes are in view at once, because they are born at count / LIFE per
// second and live LIFE seconds on average. With 14 motes that is 2.8 a second for about 5 seconds
// each. The opening burst adds half of them, 7, at once, so the view does not start bare.
Effect Drifting(const Motes& motes) {
  constexpr float LIFE = 5;
  return {{.sprites = {motes.sprite},
           .colors = motes.colors,
           .burst = motes.count / 2,
           .rate = static_cast<float>(motes.count) / LIFE,
           .loop = true,
           .area = Camera::SIZE,
           .life = {LIFE * 0.7f, LIFE * 1.3f},
           .size = {motes.size * 0.6f, motes.size * 1.2f},
           .speed = {motes.speed * 0.6f, motes.speed * 1.3f},
           .direction = {motes.heading - 18, motes.heading + 18},
           .spin = {-motes.spin, motes.spin},
           .fadeIn = 0.15f,
           .fadeOut = 0.25f}};
}

void AddCloud(Object& sky, Vec3 at, float width, float speed) {
  Sprite& cloud =
      AddPicture(sky, "cloud", {.sprite = "fx_cloud", .at = at, .fit = width, .color = Color::White().WithAlpha(0.8f)});
  auto& drift = cloud.Owner().Add<CloudAnimation>();
  drift.sky = sky;
  drift.speed = speed;
}

void BuildBackground(Object& object, int stageId) {
  Object& picture = AddBackground(object, Format("bg_stage{0}", stageId)).Owner();
  const Ambience ambience = AmbienceOf(stageId);
  if (ambience.hasClouds) {
    // Different sizes and speeds keep the two clouds from moving as one.
    AddCloud(picture, {-0.6f, 5.05f}, 1.3f, 0.003f);
    AddCloud(picture, {1.2f, 4.7f}, 1.8f, 0.005f);
  }
  AddEffect(picture, "motes", Drifting(ambience.motes)).playOnEnable = true;
}

}  // namespace

void RegisterStageBackgrounds() {
  // Stage ids start at 1, so the last one equals the count. The lambda copies the id, since the
  // loop changes it before a template is built.
  for (int stageId = 1; stageId <= StageConfig::StageCount(); ++stageId) {
    Resources::Register(Format(StageBackgroundManager::BACKGROUND_RES_FORMAT, stageId),
                        [=](Object& object) { BuildBackground(object, stageId); });
  }
}

}  // namespace ovlet
