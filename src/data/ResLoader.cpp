/*
 * Turns an enumerator or an item id into a resource path and has `Resources` make an object from
 * the template there. An enumerator's integer value is its index in a path array, so reordering
 * one side without the other loads the wrong template.
 */
#include "data/ResLoader.h"

#include <array>

#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/TrailRenderer.h"
#include "text/Format.h"

namespace ovlet {
namespace {

// In the order of the enumerations.
constexpr std::array PARTICLE_SYSTEM_PATHS{"Fx/FxItemLoopBig", "Fx/FxExplosionCoin", "Fx/FxExplosionMissile"};
constexpr std::array BUTTON_PATHS{"Buttons/Btn_TutoItemGift"};
constexpr std::array TRAIL_PATHS{"Fx/FxTrailRub"};
constexpr std::array FLYING_TOAST_PATHS{"FlyingToast/ResourceFlyingToast"};

}  // namespace

Sprite& ResLoader::GetItemImage(int itemId) { return Resources::Instantiate<Sprite>(ItemImagePath(itemId)); }

ParticleSystem& ResLoader::GetParticleSystem(ParticleSystemNames name) {
  return Resources::Instantiate<ParticleSystem>(PathOf(name));
}

TrailRenderer& ResLoader::GetTrailRenderer(TrailRendererNames name) {
  return Resources::Instantiate<TrailRenderer>(PathOf(name));
}

// Id 7 gives "Items/Item7". The id is not checked here.
std::string ResLoader::ItemImagePath(int itemId) { return Format("Items/Item{0}", itemId); }

// `FxExplosionCoin` has the value 1 and picks the second path. An enumerator beyond the array
// makes `at` throw `std::out_of_range`.
std::string ResLoader::PathOf(ParticleSystemNames name) {
  return PARTICLE_SYSTEM_PATHS.at(static_cast<std::size_t>(name));
}

std::string ResLoader::PathOf(ButtonNames name) { return BUTTON_PATHS.at(static_cast<std::size_t>(name)); }

std::string ResLoader::PathOf(TrailRendererNames name) { return TRAIL_PATHS.at(static_cast<std::size_t>(name)); }

std::string ResLoader::PathOf(FlyingToastNames name) { return FLYING_TOAST_PATHS.at(static_cast<std::size_t>(name)); }

}  // namespace ovlet
