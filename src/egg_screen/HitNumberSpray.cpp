#include "egg_screen/HitNumberSpray.h"

#include <array>

#include "engine/Camera.h"
#include "engine/Ease.h"
#include "engine/Time.h"
#include "uikit/TextFlyEffect.h"

namespace ovlet {
namespace {

/// Shares of the reach, in an order that keeps each number far from the last two.
constexpr std::array LANES{0.0f, -1.0f, 0.9f, -0.45f, 0.5f};
constexpr float FIRST_SCALE = 1.15f;
constexpr float LAST_SCALE = 0.35f;
constexpr float LAST_DEPTH = 0.01f;
constexpr float EDGE = Camera::SIZE.x / 2 - 0.4f;

/// Shared by all the numbers. No dice, so that the look of a hit never changes what it pays.
float NextLane() {
  static std::size_t turn = 0;
  return LANES[turn++ % LANES.size()];
}

}  // namespace

void HitNumberSpray::OnEnable() { Start(Drift(reach * NextLane())); }

Routine HitNumberSpray::Drift(float sideways) {
  Object& number = Owner();
  const auto setAge = [&](float age, Vec2 at) {
    number.SetPosition(Vec3(at, LAST_DEPTH * age));
    number.SetScale(Lerp(FIRST_SCALE, LAST_SCALE, Eased(Ease::InQuad, age)));
  };
  setAge(0, number.Position().XY());
  // It is shown before it is put on the point of the hit.
  co_await NextStep();

  const float fromX = number.Position().x;
  const float toX = std::clamp(fromX + sideways, -EDGE, EDGE);
  const float step = Time::Delta() / number.Get<TextFlyEffect>().fly_sec_();
  for (float age = step; age < 1; age += step) {
    setAge(age, {Lerp(fromX, toX, Eased(Ease::OutQuad, age)), number.Position().y});
    co_await NextStep();
  }
}

}  // namespace ovlet
