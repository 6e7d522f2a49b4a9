#include "engine/Ease.h"

#include <cmath>
#include <numbers>

namespace ovlet {
namespace {

/// A fall, then three bounces, each half as long and a quarter as high as the one before.
float Bounce(float t) {
  const float time = t * 2.75f;
  if (time < 1) return time * time;
  float start = 1;
  float length = 1;
  while (time > start + length && length > 0.25f) {
    start += length;
    length /= 2;
  }
  return 1 - (time - start) * (start + length - time);
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - left * left;
    case Ease::InOutSine: return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
    case Ease::OutQuint: return 1 - std::pow(left, 5.0f);
    case Ease::OutExpo: return 1 - std::exp2(-10 * t);
    case Ease::OutBack: return 1 - left * left * (2.7f * left - 1.7f);
    case Ease::OutBounce: return Bounce(t);
  }
  return t;
}

}  // namespace ovlet
