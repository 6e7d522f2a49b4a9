#pragma once

#include "platform/Painter.h"

namespace ovlet {

/// Paints into memory with the processor: for machines without a GPU, and for screenshots.
class SoftwarePainter final : public Painter {
 public:
  void Begin(int width, int height) override;
  void Paint(const Stroke& stroke) override;

  const Bitmap& Canvas() const { return canvas_; }

 private:
  Bitmap canvas_;
  /// One row of a stroke, between sampling and blending.
  std::vector<std::uint32_t> row_;
};

}  // namespace ovlet
