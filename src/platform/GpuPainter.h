#pragma once

#include "platform/Painter.h"

struct SDL_Renderer;

namespace ovlet {

/// Paints through an accelerated SDL renderer, which must outlive every bitmap painted.
class GpuPainter final : public Painter {
 public:
  explicit GpuPainter(SDL_Renderer& renderer) : renderer_(renderer) {}

  /// Whether the renderer is accelerated and can blend premultiplied pixels.
  static bool Suits(SDL_Renderer& renderer);

  void Begin(int width, int height) override;
  void Paint(const Stroke& stroke) override;

 private:
  SDL_Renderer& renderer_;
  PixelBox clip_;
};

}  // namespace ovlet
