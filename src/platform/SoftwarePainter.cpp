#include "platform/SoftwarePainter.h"

#include <algorithm>
#include <span>

#include "platform/Pixel.h"

namespace ovlet {
namespace {

using namespace pixel;

/// A pixel belongs to a stroke when this point of it does. It lies a hair off the centre, because the
/// edges between a panel's nine pieces love to fall exactly on centres, where rounding would open a seam.
constexpr float PROBE = 0.5137f;
constexpr std::int64_t ONE = 1 << 16;

int FirstPixelFrom(float edge, int low, int high) {
  return static_cast<int>(std::ceil(std::clamp(edge - PROBE, static_cast<float>(low), static_cast<float>(high))));
}

/// Narrows [from, to) to the x for which `atZero + slope * x` lies between 0 and 1.
void KeepInside(float atZero, float slope, float& from, float& to) {
  if (slope == 0) {
    if (atZero < 0 || atZero >= 1) to = from;
    return;
  }
  const float enter = -atZero / slope;
  const float leave = (1 - atZero) / slope;
  from = std::max(from, std::min(enter, leave));
  to = std::min(to, std::max(enter, leave));
}

/// A walk through a bitmap, in 16.16 fixed point.
struct Walk {
  std::int64_t x, y, stepX, stepY;

  Walk(Vec2 start, Vec2 step)
      : x(std::llround(start.x * ONE)),
        y(std::llround(start.y * ONE)),
        stepX(std::llround(step.x * ONE)),
        stepY(std::llround(step.y * ONE)) {}
};

/// The run of `count` pixels that the walk meets head-on, or null when it has to be filtered.
const std::uint32_t* ExactRun(const Bitmap& bitmap, const Walk& walk, int count) {
  constexpr std::int64_t NEAR = ONE / 64;
  const std::int64_t x = walk.x + NEAR;
  const std::int64_t y = walk.y + NEAR;
  const bool onGrid = x >= 0 && y >= 0 && x % ONE < 2 * NEAR && y % ONE < 2 * NEAR;
  if (!onGrid || walk.stepX != ONE || walk.stepY != 0) return nullptr;
  if (x / ONE + count > bitmap.width || y / ONE >= bitmap.height) return nullptr;
  return bitmap.Row(static_cast<int>(y / ONE)) + x / ONE;
}

void SampleBilinear(const Bitmap& bitmap, Walk walk, std::span<std::uint32_t> samples) {
  const std::int64_t lastX = (bitmap.width - 1) * ONE;
  const std::int64_t lastY = (bitmap.height - 1) * ONE;
  const std::uint32_t* pixels = bitmap.pixels.data();
  const std::int64_t width = bitmap.width;
  for (std::uint32_t& sample : samples) {
    const std::int64_t x = std::clamp<std::int64_t>(walk.x, 0, lastX);
    const std::int64_t y = std::clamp<std::int64_t>(walk.y, 0, lastY);
    walk.x += walk.stepX;
    walk.y += walk.stepY;

    const std::uint32_t* upper = pixels + (y >> 16) * width + (x >> 16);
    const std::uint32_t* lower = y < lastY ? upper + width : upper;
    const int right = x < lastX;
    // The art is mostly flat colour, where there is nothing to mix.
    if (((upper[0] ^ upper[right]) | (upper[0] ^ lower[0]) | (upper[0] ^ lower[right])) == 0) {
      sample = upper[0];
      continue;
    }
    const std::uint32_t across = x >> 8 & 255;
    sample = Gather(Mix(Mix(Spread(upper[0]), Spread(upper[right]), across),
                        Mix(Spread(lower[0]), Spread(lower[right]), across), y >> 8 & 255));
  }
}

std::uint32_t Tinted(std::uint32_t p, Color tint) {
  const auto channel = [p](int shift, std::uint8_t by) { return ((p >> shift & 255) * Weight(by) >> 8) << shift; };
  return channel(24, tint.a) | channel(16, tint.r) | channel(8, tint.g) | channel(0, tint.b);
}

void Blend(const std::uint32_t* source, Color tint, std::span<std::uint32_t> targets) {
  const bool plain = tint == Color::White();
  std::uint32_t last = 0;
  std::uint32_t paint = 0;
  for (std::uint32_t& target : targets) {
    const std::uint32_t p = *source++;
    if (p == 0) continue;
    if (p != last) {
      last = p;
      paint = plain ? p : Tinted(p, tint);
    }
    target = paint >= 0xFF000000 ? paint : Over(paint, target);
  }
}

}  // namespace

void SoftwarePainter::Begin(int width, int height) {
  canvas_.width = width;
  canvas_.height = height;
  canvas_.pixels.resize(static_cast<std::size_t>(width) * height);
  std::ranges::fill(canvas_.pixels, 0);
  row_.resize(width);
}

void SoftwarePainter::Paint(const Stroke& stroke) {
  const Affine& placement = stroke.placement;
  const Bounds covered = placement.Box({{0, 0}, {1, 1}});
  constexpr float THINNEST = 0.01f;
  if (!(covered.Size().x > THINNEST && covered.Size().y > THINNEST)) return;

  const Affine toUnit = placement.Inverse();
  const Affine toBitmap = Affine::Onto(stroke.part) * toUnit;
  const PixelBox& clip = stroke.clip;
  const bool covers = stroke.bitmap.opaque && stroke.tint == Color::White();

  const int bottom = FirstPixelFrom(covered.max.y, clip.top, clip.bottom);
  for (int y = FirstPixelFrom(covered.min.y, clip.top, clip.bottom); y < bottom; ++y) {
    float from = covered.min.x;
    float to = covered.max.x;
    if (placement.axisX.y != 0 || placement.axisY.x != 0) {
      const Vec2 atZero = toUnit.Point({0, static_cast<float>(y) + PROBE});
      KeepInside(atZero.x, toUnit.axisX.x, from, to);
      KeepInside(atZero.y, toUnit.axisX.y, from, to);
    }
    const int left = FirstPixelFrom(from, clip.left, clip.right);
    const int count = FirstPixelFrom(to, clip.left, clip.right) - left;
    if (count <= 0) continue;

    const Vec2 half{0.5f, 0.5f};
    const Walk walk(toBitmap.Point(Vec2(static_cast<float>(left), static_cast<float>(y)) + half) - half,
                    toBitmap.axisX);
    const std::span targets(canvas_.Row(y) + left, count);
    const std::uint32_t* source = ExactRun(stroke.bitmap, walk, count);
    if (!source) {
      SampleBilinear(stroke.bitmap, walk, std::span(row_).first(count));
      source = row_.data();
    }
    if (covers) {
      std::copy_n(source, count, targets.begin());
    } else {
      Blend(source, stroke.tint, targets);
    }
  }
}

}  // namespace ovlet
