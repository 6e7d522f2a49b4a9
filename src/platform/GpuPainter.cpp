/*
 * Draws each stroke as two textured triangles through SDL's renderer. `Begin` clears the target
 * and forgets the last clip, then `Paint` lays strokes over each other in the order they come. A
 * bitmap gets its texture when it is first painted and keeps it, so later strokes from it upload
 * nothing.
 */
#include "platform/GpuPainter.h"

#include "platform/Sdl.h"

namespace ovlet {
namespace {

// Source plus target times (1 - source alpha). A source with alpha 0 therefore only adds light:
// 100 over 50 gives 150.
SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Texture* TextureOf(const Bitmap& bitmap, SDL_Renderer& renderer) {
  if (!bitmap.texture) {
    SDL_Texture* texture = OrThrow(
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height),
        "cannot make a texture");
    bitmap.texture.reset(texture, SDL_DestroyTexture);
    SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * 4);
    SDL_SetTextureBlendMode(texture, PremultipliedBlend());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  return static_cast<SDL_Texture*>(bitmap.texture.get());
}

}  // namespace

bool GpuPainter::Suits(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  // Setting the blend mode is itself the test: SDL refuses one that the renderer cannot do.
  return SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) &&
         SDL_SetRenderDrawBlendMode(&renderer, PremultipliedBlend()) == 0;
}

void GpuPainter::Begin(int, int) {
  // The empty box stands for no clip, so no stroke may bring one; `FrameRenderer` drops those
  // beforehand.
  clip_ = {};
  SDL_RenderSetClipRect(&renderer_, nullptr);
  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
  SDL_RenderClear(&renderer_);
}

void GpuPainter::Paint(const Stroke& stroke) {
  if (stroke.clip != clip_) {
    clip_ = stroke.clip;
    const SDL_Rect rect{clip_.left, clip_.top, clip_.Width(), clip_.Height()};
    SDL_RenderSetClipRect(&renderer_, &rect);
  }

  const auto corner = [&](float x, float y) {
    const Vec2 at = stroke.placement.Point({x, y});
    const Vec2 texel = Affine::Onto(stroke.part).Point({x, y});
    // From pixels to shares of the bitmap: 16 and 48 of 64 across become 0.25 and 0.75.
    const auto share = [](float value, int whole) { return std::clamp(value / static_cast<float>(whole), 0.0f, 1.0f); };
    return SDL_Vertex{{at.x, at.y},
                      {stroke.tint.r, stroke.tint.g, stroke.tint.b, stroke.tint.a},
                      {share(texel.x, stroke.bitmap.width), share(texel.y, stroke.bitmap.height)}};
  };
  const SDL_Vertex corners[] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
  constexpr int TRIANGLES[] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(&renderer_, TextureOf(stroke.bitmap, renderer_), corners, 4, TRIANGLES, 6);
}

}  // namespace ovlet
