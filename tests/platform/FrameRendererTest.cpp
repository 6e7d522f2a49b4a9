/*
 * Sprites are drawn by a real engine into a software canvas, and the tests read back the colour at
 * points given in world units. BakeArt first writes pictures with known pixels, from which the
 * fixture builds its assets. Add then places sprites, Render passes the engine's draw list through
 * the renderer, and At looks up the pixel. The last test stands apart and checks which entries a
 * FrameCache keeps between frames.
 */
#include "platform/FrameRenderer.h"

#include <fstream>

#include "engine/Sprite.h"
#include "platform/SoftwarePainter.h"
#include "support/EngineTest.h"

namespace ovlet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color RED = Color::Hex(0xFF0000);
constexpr Color GREEN = Color::Hex(0x00FF00);
constexpr Color BLUE = Color::Hex(0x0000FF);
constexpr Color WHITE = Color::White();
constexpr Color BLACK = Color::Black();

// Leaves two steps of room in each colour channel for rounding; alpha is not compared.
MATCHER_P(IsAbout, rgb, "") {
  const Color color = Color::Hex(rgb);
  return std::abs(arg.r - color.r) <= 2 && std::abs(arg.g - color.g) <= 2 && std::abs(arg.b - color.b) <= 2;
}

/// Bakes pictures two units square, whose every pixel the tests know.
std::filesystem::path BakeArt(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder / "art/half");
  std::filesystem::create_symlink(Assets::Locate() / "font.ttf", folder / "font.ttf");
  std::ofstream manifest(folder / "pictures.txt");
  // Writes a picture in both sizes, 300 and 150 pixels a side, while the manifest gives 200 by 200
  // for either. The colour function gets a place from 0 to 1 with y running down, so both files
  // show the same image.
  const auto bake = [&](const std::string& name, int slice, auto colorAt) {
    manifest << name << " 200 200 " << slice << "\n";
    for (const auto& [place, side] : {std::pair{"art", 300}, {"art/half", 150}}) {
      Texture2D picture{side, side, {}};
      for (int i = 0; i < side * side; ++i) picture.pixels.push_back(colorAt(Vec2(i % side, i / side) / side));
      const Bytes png = StandardCodecs().ToPng(picture);
      std::ofstream(folder / place / (name + ".png")) << std::string(png.begin(), png.end());
    }
  };
  bake("panel", 37, [](Vec2) { return WHITE; });
  bake("quarters", 0, [](Vec2 p) { return p.y < 0.5f ? (p.x < 0.5f ? RED : GREEN) : (p.x < 0.5f ? BLUE : WHITE); });
  // The slice of 50 is a quarter of 200, exactly where the red border meets the blue middle.
  bake("frame", 50, [](Vec2 p) { return Bounds{{0.25f, 0.25f}, {0.75f, 0.75f}}.Contains(p) ? BLUE : RED; });
  // The clear half is black underneath, so any colour that leaks from it while pixels are blended
  // darkens the edge.
  bake("halfClear", 0, [](Vec2 p) { return p.x < 0.5f ? WHITE : BLACK.WithAlpha(0); });
  // Listed without a file, for the test of unreadable pictures. The manifest is flushed when its
  // stream is destroyed on return, before Assets is built from the folder.
  manifest << "lost 200 200 0\n";
  return folder;
}

class FrameRendererTest : public testing::Test {
 protected:
  Sprite& Add(std::string_view picture, Vec3 at = {}) {
    return CurrentWorld().ScreenRoot().AddChild("sprite", at).Add<Sprite>(picture);
  }

  void Render(int width = 360, int height = 640) {
    DrawList list;
    engine.Draw(list);
    renderer.Render(list, width, height);
  }

  // Uses the letterbox of the canvas last rendered, so Render must come first and the point must
  // lie on that canvas.
  Color At(Vec2 world) const {
    const Bitmap& canvas = painter.Canvas();
    const Vec2 pixel = Letterbox(canvas.width, canvas.height).worldToPixels.Point(world);
    return Color::Hex(canvas.Row(static_cast<int>(pixel.y))[static_cast<int>(pixel.x)]);
  }

  /// Upper left, upper right, lower left, lower right.
  std::vector<Color> Quarters() {
    // Renders afresh, so a test can change a sprite and call this straight away. The four points
    // are the middles of the quarters of a two-unit picture at the origin.
    Render();
    return {At({-0.5f, 0.5f}), At({0.5f, 0.5f}), At({-0.5f, -0.5f}), At({0.5f, -0.5f})};
  }

  // The order of these members matters, as they are built from the top down: the art needs the
  // folder, the assets need the art, and the engine and renderer take what stands above them. The
  // log comes first so that it is there while the rest is built.
  CapturedLog log;
  TemporaryFolder folder;
  const Assets assets{BakeArt(folder.Path())};
  ScriptedDevice device;
  MemoryStorage storage;
  Preferences preferences{storage};
  RecordingAudio audio{assets};
  SeededRandom dice{1};
  StandardCodecs codecs;
  Engine engine{{device, preferences, audio, dice, codecs, assets.font, assets.pictures}};
  SoftwarePainter painter;
  FrameRenderer renderer{assets, painter};
};

TEST_F(FrameRendererTest, APictureStandsUprightAndTurnsFlipsAndClips) {
  Sprite& sprite = Add("quarters");
  EXPECT_THAT(Quarters(), ElementsAre(RED, GREEN, BLUE, WHITE));
  // The clip is x, y, width and height in fractions of the picture, with y up. Here x runs from -1
  // to 0.5 and y from 0.5 to 9.5, which leaves the upper left quarter.
  sprite.clipRect = {-1, 0.5f, 1.5f, 9};
  EXPECT_THAT(Quarters(), ElementsAre(RED, BLACK, BLACK, BLACK));
  sprite.clipRect = {0, 0, 1, 1};
  sprite.flipX = true;
  EXPECT_THAT(Quarters(), ElementsAre(GREEN, RED, WHITE, BLUE));
  sprite.flipX = false;
  // A positive angle turns counterclockwise: green moves from the upper right to the upper left.
  sprite.Owner().SetRotation(90);
  EXPECT_THAT(Quarters(), ElementsAre(GREEN, WHITE, RED, BLUE));
  sprite.Owner().SetRotation(45);
  Render();
  // Turned by 45 degrees, the square's green corner points up and reaches 1.41, so 1.3 is inside.
  // The point (0.8, 0.8) is 1.13 from the centre, beyond the side, which is now 1 away.
  EXPECT_EQ(At({0, 1.3f}), GREEN);
  EXPECT_EQ(At({0.8f, 0.8f}), BLACK);
  sprite.Owner().SetScale(0);
  EXPECT_THAT(Quarters(), testing::Each(BLACK));
}

TEST_F(FrameRendererTest, TintsFadesAndAddsLight) {
  Add("panel").color = Color::Hex(0xC04000);
  Sprite& over = Add("panel");
  // At half alpha each channel is the mean of the two panels: red (255 + 192) / 2 is about 0xE0,
  // green 64 / 2 is 0x20 and blue 255 / 2 about 0x80.
  over.color = Color::Hex(0xFF00FF).WithAlpha(0.5f);
  EXPECT_THAT(Quarters()[0], IsAbout(0xE02080));
  // Additive light leaves the lower panel whole and adds half of the upper one: red 192 + 128
  // stops at 255, green stays 0x40 and blue becomes 0x80.
  over.additive = true;
  EXPECT_THAT(Quarters()[0], IsAbout(0xFF4080));
}

TEST_F(FrameRendererTest, AnEdgeHasNoDarkFringe) {
  Add("panel").size = Vec2{7, 7};
  // The small shift and the turn take the edge off the pixel grid, so the samples across it meet
  // blended pixels. White over white must stay white.
  Add("halfClear", {0.013f, 0}).Owner().SetRotation(10);
  Render();
  for (float x = -0.2f; x < 0.2f; x += 0.02f) EXPECT_THAT(At({x, 0}), IsAbout(0xFFFFFF));
}

TEST_F(FrameRendererTest, NothingSpillsOutOfItsClipOrIntoTheLetterbox) {
  Add("panel").size = Vec2{30, 30};
  Sprite& clipped = Add("panel");
  clipped.color = RED;
  // Bounds that start at the centre leave only the upper right quarter of the red panel.
  clipped.Owner().clip = Bounds{{0, 0}, {9, 9}};
  EXPECT_THAT(Quarters(), ElementsAre(WHITE, RED, WHITE, WHITE));
  // At 50 pixels to a unit the view is 360 pixels wide, or 3.6 units to either side. The 30-unit
  // panel must end there and leave the bars black.
  Render(500, 640);
  EXPECT_EQ(At({3.59f, 0}), WHITE);
  EXPECT_EQ(At({3.61f, 0}), BLACK);
}

TEST_F(FrameRendererTest, AStretchedPanelKeepsItsBorder) {
  // A slice of 50 is half a unit, so the border of this 7 by 3 panel begins at 3.0 across and 1.0
  // down. If it were stretched with the panel, it would be 1.75 wide at the sides.
  Add("frame").size = Vec2{7, 3};
  Render();
  EXPECT_THAT((std::vector{At({3.1f, 0}), At({2.9f, 0}), At({0, -1.1f}), At({0, -0.9f})}),
              ElementsAre(RED, BLUE, RED, BLUE));
}

TEST_F(FrameRendererTest, APanelHasNoSeamsAtAnyWindowSize) {
  Sprite& panel = Add("panel");
  // Half clear, so that pieces which overlap show as plainly as those that leave a gap.
  panel.color = WHITE.WithAlpha(0.5f);
  const auto hundredths = [&](int from, int to) { return static_cast<float>(dice.Range(from, to)) / 100; };
  for (int height = 480; height <= 2160; ++height) {
    // Hundredths of a unit put the edges at odd fractions of a pixel. The smallest sizes, from
    // 0.6, are also less than two borders of 0.37 need.
    const Vec2 center{hundredths(-250, 250), hundredths(-550, 550)};
    panel.Owner().SetPosition(Vec3(center));
    panel.size = Vec2{hundredths(60, 150), hundredths(60, 150)};
    // Up to 9 pixels off 9:16, so the bars fall now at the sides, now above and below.
    Render(height * 9 / 16 + dice.Range(-9, 9), height);
    // A diagonal crosses every seam.
    for (float t = -0.47f; t < 0.47f; t += 0.002f) {
      // One layer of half-clear white on black gives 0x80; an overlap would give about 0xC0 and a
      // gap 0. The samples stop just short of the panel's corners.
      ASSERT_THAT(At(center + *panel.size * t), IsAbout(0x808080)) << "at a height of " << height;
    }
  }
}

TEST_F(FrameRendererTest, AnUnreadablePictureIsReportedOnceAndTheRestIsDrawn) {
  Add("quarters");
  Add("lost");
  Render();
  // Quarters draws a second frame, yet the picture that could not be read must have been reported
  // once.
  EXPECT_THAT(Quarters(), ElementsAre(RED, GREEN, BLUE, WHITE));
  EXPECT_THAT(log.TakeFaults(), ElementsAre(HasSubstr("lost.png")));
}

TEST(FrameCacheTest, KeepsWhatIsInUseAndTheLatestIdleEntriesThatFit) {
  struct Value {
    // 25 pixels of four bytes are 100 bytes, so the cache has room for one idle entry.
    Bitmap bitmap = Bitmap::Blank(5, 5);
  };
  FrameCache<char, Value> cache(100);
  std::string made;
  // After "bc" the idle a still fits. After "c" both a and b are idle and only b, the later used,
  // is kept. The last frame therefore finds c and b and makes a again, hence "abca".
  for (const std::string_view frame : {"abc", "bc", "c", "cba"}) {
    for (const char key : frame) {
      cache.Get(key, [&] {
        made += key;
        return Value();
      });
    }
    cache.EndFrame();
  }
  EXPECT_EQ(made, "abca");
}

}  // namespace
}  // namespace ovlet
