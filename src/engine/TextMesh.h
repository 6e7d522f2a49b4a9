#pragma once

#include <string>
#include <string_view>

#include "engine/Renderer.h"
#include "engine/TextLayout.h"

namespace ovlet {

/// A text in `color`, or in the colours of its inline codes. One that cannot be made to fit its box,
/// or that the font cannot write, is reported as a fault.
class TextMesh : public Renderer {
 public:
  explicit TextMesh(const TextFormat& format = {}) : format_(format) {}

  /// As a share of the text's size; 0 for none.
  float outline = 0;
  Color outlineColor = Color::Black();

  const std::string& Text() const { return text_; }
  /// Shows all of the new text.
  void SetText(std::string_view text);

  /// Characters, colour codes aside.
  std::size_t Length() const { return layout_.glyphs.size(); }
  /// Shows only the first `count` characters, each where it stands in the whole text.
  void Reveal(std::size_t count) { revealed_ = count; }
  /// What can be read now, without colour codes.
  std::string ShownText() const;

  Bounds LocalBounds() const override { return layout_.bounds; }
  void Draw(DrawList& list, const Bounds& clip) const override;

 private:
  std::size_t ShownCount() const { return std::min(revealed_, Length()); }

  TextFormat format_;
  std::string text_;
  TextLayout layout_;
  std::size_t revealed_ = 0;
};

}  // namespace ovlet
