#include "platform/SoftwarePainter.h"

#include <algorithm>
#include <utility>

#include "platform/PixelBatch.h"

namespace ovlet {
namespace {

using namespace batch;

/// A pixel belongs to a stroke when this point of it does. It lies a hair off the centre, because the
/// edges between a panel's nine pieces love to fall exactly on centres, where rounding would open a seam.
constexpr float PROBE = 0.5137f;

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

/// Places along one side of a bitmap: the pixel before each, and the weight of the one after, in 256ths.
struct Places {
  Ints pixel;
  Ints weight;

  Places(Floats at, int side) {
    const Floats last = Floats{} + static_cast<float>(side - 1);
    at = at > 0 ? at : 0;
    const auto fine = __builtin_convertvector((at < last ? at : last) * 256 + 0.5f, Ints);
    const Ints lastButOne = Ints{} + (side - 2);
    pixel = (fine >> 8) < lastButOne ? fine >> 8 : lastButOne;
    weight = fine - (pixel << 8);
  }
};

/// Room for four rows of the canvas, each with a batch to spare.
using Scratch = std::array<std::uint32_t*, 4>;

/// Paints one stroke, whose bitmap is at least two pixels each way.
class Brush {
 public:
  Brush(const Stroke& stroke, Bitmap& canvas)
      : stroke_(stroke),
        bitmap_(stroke.bitmap),
        canvas_(canvas),
        covered_(stroke.placement.Box({{0, 0}, {1, 1}})),
        toUnit_(stroke.placement.Inverse()),
        toBitmap_(Affine{{-0.5f, -0.5f}} * Affine::Onto(stroke.part) * toUnit_ * Affine{{0.5f, 0.5f}}),
        top_(FirstPixelFrom(covered_.min.y, stroke.clip.top, stroke.clip.bottom)),
        bottom_(FirstPixelFrom(covered_.max.y, stroke.clip.top, stroke.clip.bottom)) {}

  void Paint(const Scratch& rows) const {
    if (stroke_.placement.axisX.y != 0 || stroke_.placement.axisY.x != 0) return PaintTurned(rows);
    PaintUpright(rows);
  }

 private:
  struct Run {
    int left;
    int count;
  };

  Run RunBetween(float from, float to) const {
    const int left = FirstPixelFrom(from, stroke_.clip.left, stroke_.clip.right);
    return {left, FirstPixelFrom(to, stroke_.clip.left, stroke_.clip.right) - left};
  }

  static Floats Walk(float start, float step, int from) {
    return start + step * __builtin_convertvector(LANE + from, Floats);
  }

  /// Lays `sample(i)`, the batch that begins `i` pixels into the run, on row `y`.
  void Lay(int y, Run run, auto sample) const {
    const Tint tint(stroke_.tint);
    std::uint32_t* targets = canvas_.Row(y) + run.left;
    const int whole = run.count - run.count % SIZE;
    if (bitmap_.opaque && stroke_.tint == Color::White()) {
      for (int i = 0; i < whole; i += SIZE) Store(targets + i, sample(i));
    } else {
      for (int i = 0; i < whole; i += SIZE) Store(targets + i, tint.Over(sample(i), Load(targets + i)));
    }
    if (whole == run.count) return;
    // The last batch reaches past the run, with clear pixels that change nothing.
    const auto inside = Pixels((LANE + (whole - run.count)) >> 31);
    Store(targets + whole, tint.Over(sample(whole) & inside, Load(targets + whole)));
  }

  void PaintTurned(const Scratch& rows) const {
    std::uint32_t* samples = rows[0];
    std::uint32_t* offsets = rows[1];
    std::uint32_t* rightWeights = rows[2];
    std::uint32_t* lowerWeights = rows[3];
    const std::uint32_t* pixels = bitmap_.pixels.data();
    const int width = bitmap_.width;
    const int height = bitmap_.height;
    const Vec2 step = toBitmap_.axisX;
    for (int y = top_; y < bottom_; ++y) {
      float from = covered_.min.x;
      float to = covered_.max.x;
      const Vec2 atZero = toUnit_.Point({0, static_cast<float>(y) + PROBE});
      KeepInside(atZero.x, toUnit_.axisX.x, from, to);
      KeepInside(atZero.y, toUnit_.axisX.y, from, to);
      const Run run = RunBetween(from, to);
      if (run.count <= 0) continue;

      const Vec2 start = toBitmap_.Point({static_cast<float>(run.left), static_cast<float>(y)});
      // Three short loops, which a processor can overlap, run far faster than one long one.
      for (int i = 0; i < run.count; i += SIZE) {
        const Places across(Walk(start.x, step.x, i), width);
        const Places down(Walk(start.y, step.y, i), height);
        Store(offsets + i, Pixels(down.pixel * width + across.pixel));
        Store(rightWeights + i, Pixels(Weights(across.weight)));
        Store(lowerWeights + i, Pixels(Weights(down.weight)));
      }
      for (int i = 0; i < run.count; i += SIZE) {
        const Neighbours upper = Fetch(pixels, offsets + i);
        const Neighbours lower = Fetch(pixels + width, offsets + i);
        const auto right = Channels(Load(rightWeights + i));
        Store(samples + i, Mix(Mix(upper.left, upper.right, right), Mix(lower.left, lower.right, right),
                               Channels(Load(lowerWeights + i))));
      }
      Lay(y, run, [=](int i) { return Load(samples + i); });
    }
  }

  /// Every row meets the same columns of the bitmap. So a row of the bitmap is filtered across only once,
  /// however many rows of the canvas are mixed from it, and not at all when it lies pixel for pixel.
  void PaintUpright(const Scratch& rows) const {
    const Run run = RunBetween(covered_.min.x, covered_.max.x);
    if (run.count <= 0) return;
    const Vec2 start = toBitmap_.Point({static_cast<float>(run.left), 0});
    std::uint32_t* columns = rows[2];
    std::uint32_t* weights = rows[3];
    for (int i = 0; i < run.count; i += SIZE) {
      const Places across(Walk(start.x, toBitmap_.axisX.x, i), bitmap_.width);
      Store(columns + i, Pixels(across.pixel));
      Store(weights + i, Pixels(Weights(across.weight)));
    }

    constexpr float NEAR = 1.0f / 64;
    const float first = std::round(start.x);
    const bool ownSize = std::abs(toBitmap_.axisX.x - 1) * static_cast<float>(run.count) < NEAR && first >= 0 &&
                         std::abs(start.x - first) < NEAR && first + static_cast<float>(run.count) <= bitmap_.width;
    // Even rows are kept in one place and odd rows in another, so two neighbours never displace each other.
    int kept[2] = {-1, -1};
    const auto filtered = [&](int row) -> const std::uint32_t* {
      const std::uint32_t* source = bitmap_.Row(row);
      const bool batchFits = (bitmap_.height - 1 - row) * bitmap_.width >= SIZE;
      if (ownSize && batchFits) return source + static_cast<int>(first);
      std::uint32_t* samples = rows[row % 2];
      if (std::exchange(kept[row % 2], row) == row) return samples;
      for (int i = 0; i < run.count; i += SIZE) {
        const Neighbours both = Fetch(source, columns + i);
        Store(samples + i, Mix(both.left, both.right, Channels(Load(weights + i))));
      }
      return samples;
    };

    for (int y = top_; y < bottom_; ++y) {
      const Places down(Walk(start.y, toBitmap_.axisY.y, y), bitmap_.height);
      const int weight = down.weight[0];
      const std::uint32_t* upper = filtered(down.pixel[0] + weight / 256);
      if (weight % 256 == 0) {
        Lay(y, run, [=](int i) { return Load(upper + i); });
      } else {
        const std::uint32_t* lower = filtered(down.pixel[0] + 1);
        Lay(y, run, [=](int i) { return Mix(Load(upper + i), Load(lower + i), Weights(Ints{} + weight)); });
      }
    }
  }

  const Stroke& stroke_;
  const Bitmap& bitmap_;
  Bitmap& canvas_;
  Bounds covered_;
  Affine toUnit_;
  /// From a pixel of the canvas to the bitmap's, both counted at their centres.
  Affine toBitmap_;
  int top_;
  int bottom_;
};

#ifdef __x86_64__
/// The same code, compiled a second time for processors that hold a whole batch in one register.
[[gnu::target("avx2"), gnu::flatten]] void PaintWide(const Brush& brush, const Scratch& rows) { brush.Paint(rows); }
#endif

/// Twice as large each way.
Bitmap Doubled(const Bitmap& bitmap) {
  Bitmap doubled = Bitmap::Blank(2 * bitmap.width, 2 * bitmap.height);
  for (int y = 0; y < doubled.height; ++y) {
    for (int x = 0; x < doubled.width; ++x) doubled.Row(y)[x] = bitmap.Row(y / 2)[x / 2];
  }
  return doubled;
}

}  // namespace

void SoftwarePainter::Begin(int width, int height) {
  canvas_.width = width;
  canvas_.height = height;
  canvas_.pixels.resize(static_cast<std::size_t>(width) * height + SIZE);
  std::memset(canvas_.pixels.data(), 0, canvas_.pixels.size() * sizeof(std::uint32_t));
  for (auto& row : scratch_) row.resize(width + SIZE);
}

void SoftwarePainter::Paint(const Stroke& stroke) {
  constexpr float THINNEST = 0.01f;
  const Vec2 size = stroke.placement.Box({{0, 0}, {1, 1}}).Size();
  if (!(size.x > THINNEST && size.y > THINNEST) || stroke.bitmap.pixels.empty()) return;
  if (stroke.bitmap.width < 2 || stroke.bitmap.height < 2) {
    const Bounds part{stroke.part.min * 2, stroke.part.max * 2};
    return Paint({Doubled(stroke.bitmap), part, stroke.placement, stroke.tint, stroke.clip});
  }

  const Brush brush(stroke, canvas_);
  const Scratch rows{scratch_[0].data(), scratch_[1].data(), scratch_[2].data(), scratch_[3].data()};
#ifdef __x86_64__
  if (__builtin_cpu_supports("avx2")) return PaintWide(brush, rows);
#endif
  brush.Paint(rows);
}

}  // namespace ovlet
