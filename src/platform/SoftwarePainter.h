#pragma once

#include <array>

#include "platform/Painter.h"

namespace ovlet {

/// Paints into memory with the processor: for machines without a GPU, and for screenshots.
class SoftwarePainter final : public Painter {
 public:
  void Begin(int width, int height) override;
  void Paint(const Stroke& stroke) override;

  const Bitmap& Canvas() const { return canvas_; }

 private:
  /// Its pixels run on for one batch past the last row.
  Bitmap canvas_;
  std::array<std::vector<std::uint32_t>, 4> scratch_;
};

}  // namespace ovlet
