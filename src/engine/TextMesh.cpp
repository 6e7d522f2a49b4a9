/*
 * Lays a string out when it changes and turns the glyphs into draw commands each time it is drawn.
 * `SetText` renews the layout and the reveal count; `ShownText` and `Draw` both stop at
 * `ShownCount`, so revealing more characters needs no new layout.
 */
#include "engine/TextMesh.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/Utf8.h"

namespace ovlet {

void TextMesh::SetText(std::string_view text) {
  if (text != text_) {
    text_ = text;
    layout_ = TextLayout::Of(text_, format_, Engine::Current().services.font);
    if (layout_.overflows) Log::Fault(fmt::format("the text of \"{}\" overflows its box: {}", Owner().name, text_));
    if (layout_.missing) {
      Log::Fault(fmt::format("the font has no glyph U+{:04X} for: {}", std::uint32_t{layout_.missing}, text_));
    }
  }
  // Stands outside the comparison, so setting the same text again still ends a partial reveal.
  revealed_ = Length();
}

std::string TextMesh::ShownText() const {
  std::string shown;
  for (std::size_t i = 0; i < ShownCount(); ++i) AppendUtf8(shown, layout_.glyphs[i].character);
  return shown;
}

void TextMesh::Draw(DrawList& list, const Bounds& clip) const {
  const Affine toWorld = Owner().LocalToWorld();
  const Color opacity{.a = color.a};
  const auto drawGlyphs = [&](float grownBy, auto colorOf) {
    for (std::size_t i = 0; i < ShownCount(); ++i) {
      const TextLayout::Glyph& glyph = layout_.glyphs[i];
      // Blanks and control characters draw nothing but still use up a place in the reveal count.
      if (glyph.character <= ' ') continue;
      const GlyphDraw shape{glyph.character, layout_.size, grownBy, toWorld * Affine{glyph.pen}};
      list.push_back({shape, colorOf(glyph), clip});
    }
  };
  // All outlines first, or each would bite into the character before it.
  if (outline > 0) drawGlyphs(outline * layout_.size, [&](const auto&) { return outlineColor * opacity; });
  // Plain glyphs take `color` whole, its alpha included; coded ones need `opacity` to fade along.
  drawGlyphs(0, [&](const auto& glyph) { return glyph.color ? *glyph.color * opacity : color; });
}

}  // namespace ovlet
