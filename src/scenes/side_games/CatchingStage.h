#pragma once

#include <string>
#include <string_view>

#include "engine/Sprite.h"
#include "scenes/common/Effects.h"

/// What the two catching games have in common. All of it is on `Layer::UI`, to cover the egg and its effects,
/// and behind the screen's controls.
namespace ovlet::catching {

constexpr float PIECE_Z = -0.05f;
constexpr float EFFECT_Z = -0.08f;

/// It starts hidden.
Object& AddBackdrop(Object& parent, std::string name, std::string_view sprite);

/// The picture and the collider of something that falls.
Sprite& DrawPiece(Object& object, std::string_view sprite);

/// Where something was caught.
Template<ParticleSystem> CatchEffect();

/// A finger that sweeps to and fro over a row of pictures, to show how they are caught.
void AddRubHint(Object& parent, Vec2 at, const std::vector<std::string_view>& sprites);

}  // namespace ovlet::catching
