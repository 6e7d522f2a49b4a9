#pragma once

#include <string>
#include <vector>

#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/TrailRenderer.h"
#include "scenes/common/Widgets.h"
#include "uikit/Sunburst.h"
#include "uikit/TextFlyEffect.h"
#include "uikit/pvFlyToast.h"
#include "uikit/pvFlyingToast.h"

namespace ovlet {

/// An effect: the emissions that play together. The first one's duration is the whole effect's.
using Effect = std::vector<Emission>;

/// Effects that several screens use.
namespace fx {

/// A small glint where a finger lands or something is caught.
Effect Sparks(Color color = theme::GOLD);
/// A ring and a spray of stars, for something gained.
Effect StarBurst(float scale = 1);
/// Paper that shoots up and flutters down, for a triumph.
Effect Confetti();
Effect CoinBurst();
Effect Explosion(float scale = 1);
/// Glints that come and go within `area` until stopped.
Effect Twinkle(Vec2 area, std::vector<Color> colors = {Color::White(), theme::GOLD});
/// Light that wells up and streams out until stopped, around something about to change.
Effect Aura(Color color);

}  // namespace fx

/// Puts an effect on an object that exists, such as a template's root. It keeps the object's layer.
ParticleSystem& MakeEffect(Object& object, const Effect& effect);
ParticleSystem& AddEffect(Object& parent, std::string name, const Effect& effect, Vec3 at = {});
Template<ParticleSystem> EffectTemplate(std::string name, Effect effect, Layer layer = Layer::FX);

/// A sunburst that turns slowly behind a prize.
Sunburst& AddRays(Object& parent, std::string name, Vec3 at, float diameter, Color color = theme::GOLD);
/// A prize held up in a sunburst. Its picture is named `name`.
Sprite& AddPrize(Object& parent, std::string name, Vec3 at, float size, float raysDiameter);
/// The streak that follows a rubbing finger.
TrailRenderer& MakeRubTrail(Object& object);
/// Lets an object bob above the place it has now. Nothing else may move it.
void MakeBob(Object& object, float height = 0.1f);

struct RisingTextOptions {
  theme::TextStyle style = theme::Score;
  /// In place of the style's.
  std::optional<float> size;
  std::optional<Color> color;
  /// Stands left of the text.
  std::string_view icon;
  /// For a text that never changes.
  std::string_view key;
  float height = 1;
  float seconds = 0.8f;
};

// The kit's three kinds of rising text, on an object that exists. They keep the object's layer.
pvFlyToast& MakeFlyToast(Object& object, const RisingTextOptions& options);
pvFlyingToast& MakeFlyingToast(Object& object, const RisingTextOptions& options);
TextFlyEffect& MakeTextFly(Object& object, const RisingTextOptions& options);

}  // namespace ovlet
