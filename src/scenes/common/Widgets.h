#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Controls.h"
#include "engine/Sprite.h"
#include "engine/TextMesh.h"
#include "scenes/common/Theme.h"
#include "uikit/pvButton.h"

/// The pieces that every screen is built from. Each `Add...` makes a child of `parent`, named after the
/// field that will hold it, at a position relative to the parent.
namespace ovlet {

/// "stageBtns[3]": the name of an array's element.
std::string Indexed(std::string_view name, std::size_t index);

/// An empty child on `Layer::UI`, for a screen's controls or a component that owns some.
Object& AddInterface(Object& parent, std::string name, float z = 0);

struct PictureOptions {
  std::string_view sprite;
  Vec3 at;
  /// Stretches it. "panel", "card", "well", "plate", "pill", "bubble" and "sign" keep their corners.
  std::optional<Vec2> size;
  /// Scales it, and any later picture, in proportion into a square this wide.
  float fit = 0;
  Color color;
  float rotation = 0;
  bool flipX = false;
};
Sprite& AddPicture(Object& parent, std::string name, const PictureOptions& options);

/// A screen's painted backdrop, behind everything.
Sprite& AddBackground(Object& parent, std::string_view sprite);

struct LabelOptions {
  Vec3 at;
  /// Centred on `at`; the text wraps in it and shrinks to fit.
  Vec2 box;
  /// Of the text table. A label that code writes has none.
  std::string_view key;
  /// For what is the same in every language.
  std::string_view text;
  theme::TextStyle style = theme::Body;
  /// In place of the style's.
  std::optional<float> size;
  std::optional<Color> color;
  Align align = Align::Center;
  VAlign valign = VAlign::Middle;
};
TextMesh& AddLabel(Object& parent, std::string name, const LabelOptions& options);
/// The same on an object that exists, such as a template's root. `at` is ignored.
TextMesh& MakeLabel(Object& object, const LabelOptions& options);

struct AmountOptions {
  std::string_view icon;
  Vec3 at;
  float width = 1.8f;
  /// On a dark plate for pictures, or else in a well for panels.
  bool dark = false;
};
/// A resource's icon with a number beside it. The label is named `name`; its parent is the whole.
TextMesh& AddAmount(Object& parent, std::string name, const AmountOptions& options);

/// Makes an object, with all that is drawn on and under it, a button.
pvButton& MakeButton(Object& object, Vec2 touchSize);

struct ButtonOptions {
  Vec3 at;
  Vec2 size{2.4f, 1.0f};
  /// The label is `buttonName`, whether it has a key or code writes it.
  std::string_view key;
  /// Stands left of the label.
  std::string_view icon;
  theme::ButtonStyle style = theme::Plain;
};
pvButton& AddButton(Object& parent, std::string name, const ButtonOptions& options);

struct RoundButtonOptions {
  Vec3 at;
  std::string_view icon;
  float diameter = 1.16f;
  /// A caption across its foot.
  std::string_view key;
  theme::ButtonStyle style = theme::Plain;
};
pvButton& AddRoundButton(Object& parent, std::string name, const RoundButtonOptions& options);
/// A round button's caption, on a tag so that it can be read over any landscape. The label is `buttonName`.
TextMesh& AddButtonCaption(Object& button, float diameter, std::string_view key);

/// Takes every touch aimed at what lies behind it, and washes the screen in `color`, if any.
Object& AddShield(Object& parent, std::string name, float z = 0, Color color = Color::Black().WithAlpha(0));
/// The same as a silent button that does not flinch when pressed.
pvButton& AddScreenButton(Object& parent, std::string name, float z = 0, Color color = Color::Black().WithAlpha(0));

/// A title on a coral sign. Its label is named `name`; its parent is the sign.
TextMesh& AddSign(Object& parent, std::string name, Vec3 at, float width, std::string_view key = {});

/// A character's name on an amber tag.
void AddNameTag(Object& parent, Vec3 at, std::string_view key);

struct WindowOptions {
  Vec2 size{6.2f, 5.0f};
  /// Key of the title on the sign across its top edge.
  std::string_view title;
  /// A sign without a key, for a title that code writes.
  bool blankTitle = false;
  Vec2 at;
  float z = depth::WINDOW;
  /// Off for a window whose own code scales it in.
  bool popsUp = true;
};

struct WindowParts {
  /// What is shown and hidden; it starts hidden.
  Object& root;
  /// The panel, parent of the contents. The sign takes the top 0.65 of it, the frame 0.3 of each other side.
  Object& box;
  /// Dims the screen around the panel.
  pvButton& blackScreen;
  /// Null without a sign.
  TextMesh* title;
  Vec2 size;

  /// The coral cross on the upper right corner.
  pvButton& AddCloseButton(std::string name) const;
  /// At the foot: one green button, or a coral one on the left and a green one on the right.
  pvButton& AddOkButton(std::string name, std::string_view key = "OK") const;
  pvButton& AddNoButton(std::string name, std::string_view key = "NO") const;
  pvButton& AddYesButton(std::string name, std::string_view key = "YES") const;
};
WindowParts AddWindow(Object& parent, std::string name, const WindowOptions& options);

enum class Tail { None, Down, Up, Left, Right };

struct BubbleOptions {
  Vec3 at;
  Vec2 size;
  Tail tail = Tail::Down;
  /// How far along its edge the tail sits from the middle.
  float tailShift = 0;
};
/// Something said or hinted; the text goes in as a child.
Object& AddBubble(Object& parent, std::string name, const BubbleOptions& options);

struct BarOptions {
  Vec3 at;
  Vec2 size{4, 0.5f};
  /// "bar_pink", "bar_green", "bar_amber", "bar_blue" or "bar_violet".
  std::string_view fill = "bar_green";
};
/// The track is the object's own sprite, and the fill its child.
ProgressBar& AddBar(Object& parent, std::string name, const BarOptions& options);
/// The same as the kit's bar, which counts a part of a total. It has no label until one is given.
class pvProgressBar;
pvProgressBar& AddCountingBar(Object& parent, std::string name, const BarOptions& options);

Scrollbar& AddSlider(Object& parent, std::string name, const BarOptions& options);
/// What scrolls goes under its `content`, downwards from y 0.
ScrollArea& AddScrollArea(Object& parent, std::string name, Vec3 at, Vec2 size);

}  // namespace ovlet
