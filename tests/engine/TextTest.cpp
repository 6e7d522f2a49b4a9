/*
 * Checks how text is broken, shrunk and aligned, and then how a text mesh draws and reports it.
 * The layout tests use a font whose characters are all as wide as the text is high, so that widths
 * can be counted in characters. The mesh tests run in a game and look at the drawn items or the
 * logged faults.
 */
#include "engine/TextMesh.h"
#include "engine/Utf8.h"
#include "support/EngineTest.h"

namespace ovlet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Every character is as wide as the text is high.
struct SquareFont final : Font {
  std::optional<float> Advance(char32_t) const override { return 1; }
};

TextLayout Lay(std::string_view text, const TextFormat& format) { return TextLayout::Of(text, format, SquareFont()); }

/// What is written, with a bar wherever a new line begins.
std::string Lines(const TextLayout& layout) {
  std::string lines;
  float baseline = layout.glyphs.front().pen.y;
  for (const auto& glyph : layout.glyphs) {
    // A blank or a line break also moves the baseline, so an empty line adds a bar of its own even
    // though nothing is written on it.
    if (std::exchange(baseline, glyph.pen.y) != glyph.pen.y) lines += '|';
    if (glyph.character > ' ') AppendUtf8(lines, glyph.character);
  }
  return lines;
}

TEST(TextLayoutTest, WrapsAtBlanksAndCutsOnlyWordsWiderThanALine) {
  const std::pair<const char*, const char*> cases[] = {
      {"ab cd ef", "abcd|ef"},     {"abcde   f", "abcde|f"}, {"알을 두드려 보세요", "알을|두드려|보세요"},
      {"a bcdefgh", "a|bcdef|gh"}, {"a\n\nb", "a||b"},       {"abcde\r\nf", "abcde|f"},
  };
  // With the smallest size equal to the size nothing can shrink, and five characters fit on a
  // line. Blanks at a line's end do not count, and the word of seven starts on a fresh line before
  // it is cut into five and two.
  for (const auto& [text, lines] : cases) EXPECT_EQ(Lines(Lay(text, {.size = 1, .minSize = 1, .box = {5, 0}})), lines);
}

TEST(TextLayoutTest, ShrinksJustEnoughAndRatherThanCutAWord) {
  EXPECT_EQ(Lay("abcd", {.size = 1, .minSize = 0.5f, .box = {4, 1}}).size, 1);
  // The box is high enough for two lines, but that would cut the word. Five characters in a width
  // of 4 need a size of 4 / 5 = 0.8.
  EXPECT_NEAR(Lay("abcde", {.size = 1, .minSize = 0.5f, .box = {4, 9}}).size, 0.8, 0.011);
  // Even at half size a line holds eight characters and two words need nine, so three lines
  // remain, which are too high for the box.
  const TextLayout tooLong = Lay("abcd efgh ijkl", {.size = 1, .minSize = 0.5f, .box = {4, 1}});
  EXPECT_TRUE(tooLong.overflows);
  EXPECT_NEAR(tooLong.size, 0.5, 0.001);
}

TEST(TextLayoutTest, AlignsInItsBoxOrOnItsObjectWithoutTrailingBlanks) {
  const auto corner = [](Vec2 box, Align align, VAlign valign) {
    return Lay("ab ", {.size = 1, .box = box, .align = align, .valign = valign}).bounds.min;
  };
  // Without its trailing blank the text is 2 wide and 1 high. In a box of 6 by 4 its lower left
  // corner is at x = -3, y = 2 - 1 = 1.
  EXPECT_THAT(corner({6, 4}, Align::Left, VAlign::Top), IsAt(-3, 1));
  EXPECT_THAT(corner({6, 4}, Align::Center, VAlign::Middle), IsAt(-1, -0.5));
  EXPECT_THAT(corner({6, 4}, Align::Right, VAlign::Bottom), IsAt(1, -2));
  // A box without size leaves the object's own position to align on, so the text ends at x = 0 and
  // hangs below y = 0.
  EXPECT_THAT(corner({}, Align::Right, VAlign::Top), IsAt(-2, -1));
}

using TextMeshTest = EngineTest;

TEST_F(TextMeshTest, DrawsWhatIsRevealedInItsColoursOverAllOutlines) {
  auto& text = Make<TextMesh>();
  text.outline = 0.1f;
  text.color = {1, 2, 3, 128};
  // A small c takes four hex digits and a capital C eight. Codes with too few valid digits are
  // shown as they were typed.
  text.SetText("a^cF00f알 ^C00ff00FFc^cxyz ^C12");
  EXPECT_EQ(text.ShownText(), "a알 c^cxyz ^C12");

  // The blank counts as revealed but draws nothing, so four characters give three outlines and
  // three fills. Outlines come first, or one could cover its neighbour's fill. Each colour's alpha
  // is scaled by the text's own 128.
  text.Reveal(4);
  DrawList list;
  game.engine.Draw(list);
  std::vector<Color> colors;
  for (const DrawItem& item : list) colors.push_back(item.color);
  const Color outline{0, 0, 0, 128};
  EXPECT_THAT(colors, ElementsAre(outline, outline, outline, text.color, Color{255, 0, 0, 128}, Color{0, 255, 0, 128}));
}

TEST_F(TextMeshTest, ReportsWhatDoesNotFitOrCannotBeWritten) {
  auto& text = NewObject("label").Add<TextMesh>(TextFormat{.box = {1, 0.4f}});
  // Control characters are neither drawn nor reported as missing, so only the next two texts leave
  // a fault.
  text.SetText("알\r\t");
  text.SetText("far too long for so small a box");
  text.SetText("🥚");
  EXPECT_THAT(log.TakeFaults(), ElementsAre(HasSubstr("overflows"), HasSubstr("U+1F95A")));
}

}  // namespace
}  // namespace ovlet
