/*
 * Builds the interface out of a few small pieces: an object, a picture on it, a label, a collider.
 * The functions that begin with Add create a child, while MakeLabel and MakeButton equip an object
 * that exists; buttons, windows, bars and sliders are put together from these. A child's position
 * is relative to its parent, so the sums below work from the middle of a widget outwards.
 */
#include "scenes/common/Widgets.h"

#include <fmt/core.h>

#include "engine/Camera.h"
#include "text/pvLang.h"
#include "uikit/PopUp.h"
#include "uikit/pvProgressBar.h"

namespace ovlet {
namespace {

/// Twice the view, so that it still covers the screen when its window is scaled or stands off centre.
constexpr Vec2 WHOLE_SCREEN = Camera::SIZE * 2;
/// Buttons have a lip below, so their face's middle lies a little above their own.
constexpr float FACE_RISE = 0.05f;
constexpr float FOOT_BUTTON_RISE = 0.92f;

/// The track as the object's own sprite; returns the fill.
Sprite& DrawBar(Object& bar, const BarOptions& options) {
  bar.Add<Sprite>("bar_track").size = options.size;
  // The rim is capped at 0.1, which a bar reaches at a height of about 0.53; a bar 0.4 high gets
  // 0.076. The fill is smaller than the track by two rims each way.
  const float rim = std::min(0.1f, options.size.y * 0.19f);
  return AddPicture(bar, "fill", {.sprite = options.fill, .size = options.size - Vec2{rim, rim} * 2});
}

// `side` is -1 for left, 0 for centre and 1 for right. A pair keeps 0.2 between its buttons and at
// least 0.45 to the window's sides: a window 5 wide gives 1.95 to each button, one of 6.3 or more
// the full 2.6.
pvButton& AddFootButton(const WindowParts& window, std::string name, std::string_view key, float side,
                        theme::ButtonStyle style) {
  const float width = side == 0 ? 3.0f : std::min(2.6f, window.size.x / 2 - 0.55f);
  const Vec3 at{side * (width / 2 + 0.1f), -window.size.y / 2 + FOOT_BUTTON_RISE};
  return AddButton(window.box, std::move(name), {.at = at, .size = {width, 1.0f}, .key = key, .style = style});
}

}  // namespace

std::string Indexed(std::string_view name, std::size_t index) { return fmt::format("{}[{}]", name, index); }

Object& AddInterface(Object& parent, std::string name, float z) {
  Object& object = parent.AddChild(std::move(name), {0, 0, z});
  object.SetLayer(Layer::UI);
  return object;
}

Sprite& AddPicture(Object& parent, std::string name, const PictureOptions& options) {
  Object& object = parent.AddChild(std::move(name), options.at);
  object.SetRotation(options.rotation);
  Sprite& sprite = object.Add<Sprite>(options.sprite);
  sprite.size = options.size;
  if (options.fit > 0) sprite.fit = {options.fit, options.fit};
  sprite.color = options.color;
  sprite.flipX = options.flipX;
  return sprite;
}

Sprite& AddBackground(Object& parent, std::string_view sprite) {
  Sprite& background = AddPicture(parent, "background", {.sprite = sprite, .at = {0, 0, depth::BACKGROUND}});
  background.Owner().SetLayer(Layer::Background);
  return background;
}

// The size and the colour can be overridden, but the outline and the smallest size come from the
// style. The key wins over `text` if both are given.
TextMesh& MakeLabel(Object& object, const LabelOptions& options) {
  TextMesh& label = object.Add<TextMesh>(TextFormat{.size = options.size.value_or(options.style.size),
                                                    .minSize = options.style.minSize,
                                                    .box = options.box,
                                                    .align = options.align,
                                                    .valign = options.valign});
  label.color = options.color.value_or(options.style.color);
  label.outline = options.style.outline;
  label.outlineColor = theme::INK;
  // Written now as well, so that it can be measured, and is not blank in its window's first frame.
  label.SetText(options.key.empty() ? options.text : pvLang::Get(options.key));
  if (!options.key.empty()) object.Add<pvLang>(std::string(options.key));
  return label;
}

TextMesh& AddLabel(Object& parent, std::string name, const LabelOptions& options) {
  return MakeLabel(parent.AddChild(std::move(name), options.at), options);
}

// The icon juts out of the ground by a third of its size, and the number gets the room from the
// icon to a margin at the right end. With a width of 1.92 the icon spans -0.96 to -0.38, the
// ground -0.77 to 0.96 and the text box -0.38 to 0.8.
TextMesh& AddAmount(Object& parent, std::string name, const AmountOptions& options) {
  constexpr float ICON = 0.58f;
  constexpr float HEIGHT = 0.48f;
  constexpr float END_MARGIN = 0.16f;
  const float half = options.width / 2;

  Object& whole = parent.AddChild(name + "Field", options.at);
  AddPicture(
      whole, "ground",
      {.sprite = options.dark ? "plate" : "well", .at = {ICON / 6, 0}, .size = Vec2{options.width - ICON / 3, HEIGHT}});
  AddPicture(whole, "icon", {.sprite = options.icon, .at = {-half + ICON / 2, 0}, .fit = ICON});
  return AddLabel(whole, std::move(name),
                  {.at = {(ICON - END_MARGIN) / 2, 0},
                   .box = {options.width - ICON - END_MARGIN, 0.3f},
                   .style = theme::Amount,
                   .size = 0.27f,
                   .color = options.dark ? Color::White() : theme::INK,
                   .align = Align::Right});
}

// The touch box may be larger than the picture: a close button of 0.8 still gets 0.88 either way.
pvButton& MakeButton(Object& object, Vec2 touchSize) {
  object.Add<BoxCollider>(
      Vec2{std::max(touchSize.x, theme::LEAST_TOUCH_SIZE), std::max(touchSize.y, theme::LEAST_TOUCH_SIZE)});
  object.Add<UIItem>();
  return object.Add<pvButton>();
}

pvButton& AddButton(Object& parent, std::string name, const ButtonOptions& options) {
  Object& object =
      AddPicture(parent, std::move(name), {.sprite = options.style.face, .at = options.at, .size = options.size})
          .Owner();
  constexpr float MARGIN = 0.2f;
  // The icon takes its width out of the label's box and pushes the label right by half of that, so
  // the label stays centred in what is left. On a button 3 by 1 the icon spans -1.3 to -0.6 and
  // the label gets the 1.9 from there to 1.3.
  const float icon = options.icon.empty() ? 0 : std::min(0.72f, options.size.y - 0.3f);
  if (icon > 0) {
    AddPicture(object, "icon",
               {.sprite = options.icon, .at = {(icon - options.size.x) / 2 + MARGIN, FACE_RISE}, .fit = icon});
  }
  TextMesh& label = AddLabel(object, "buttonName",
                             {.at = {icon / 2, FACE_RISE},
                              .box = {options.size.x - 2 * MARGIN - icon, options.size.y - 0.34f},
                              .key = options.key,
                              .style = theme::Label,
                              .size = 0.35f});
  pvButton& button = MakeButton(object, options.size);
  button.buttonName = label;
  return button;
}

// The face is 7% larger than the diameter to make room for the lip, and the icon is raised by half
// of that, 0.035, to sit in the middle of the round part.
pvButton& AddRoundButton(Object& parent, std::string name, const RoundButtonOptions& options) {
  const float diameter = options.diameter;
  Object& object = AddPicture(parent, std::move(name),
                              {.sprite = options.style.roundFace, .at = options.at, .fit = diameter * 1.07f})
                       .Owner();
  AddPicture(object, "icon", {.sprite = options.icon, .at = {0, diameter * 0.035f}, .fit = diameter * 0.68f});
  pvButton& button = MakeButton(object, {diameter, diameter * 1.07f});
  if (!options.key.empty()) button.buttonName = AddButtonCaption(object, diameter, options.key);
  return button;
}

TextMesh& AddButtonCaption(Object& button, float diameter, std::string_view key) {
  constexpr Vec2 TAG{1.38f, 0.38f};
  Sprite& tag = AddPicture(button, "captionTag",
                           {.sprite = "pill", .at = {0, -diameter * 0.52f}, .size = TAG, .color = theme::CREAM});
  return AddLabel(tag.Owner(), "buttonName", {.box = {TAG.x - 0.16f, 0.26f}, .key = key, .size = 0.24f});
}

// Picture and collider have the same size, so the shield takes touches wherever it is drawn. `z`
// decides what it stands in front of.
Object& AddShield(Object& parent, std::string name, float z, Color color) {
  Object& shield =
      AddPicture(parent, std::move(name), {.sprite = "white", .at = {0, 0, z}, .size = WHOLE_SCREEN, .color = color})
          .Owner();
  shield.Add<BoxCollider>(WHOLE_SCREEN);
  return shield;
}

// Does not go through MakeButton, since the shield already has its collider. Sound, scaling and
// tinting are off, because otherwise the whole screen would react to the press.
pvButton& AddScreenButton(Object& parent, std::string name, float z, Color color) {
  Object& shield = AddShield(parent, std::move(name), z, color);
  shield.Add<UIItem>();
  pvButton& button = shield.Add<pvButton>();
  button.playSoundOnClick = button.changeScaleOnClick = button.changeColorOnClick = false;
  return button;
}

// `name` goes to the text, while the board is always "sign". The whole sign is reached through the
// text's parent, as BuildSharedDialog does.
TextMesh& AddSign(Object& parent, std::string name, Vec3 at, float width, std::string_view key) {
  Object& sign = AddPicture(parent, "sign", {.sprite = "sign", .at = at, .size = Vec2{width, 0.92f}}).Owner();
  return AddLabel(sign, std::move(name),
                  {.at = {0, FACE_RISE}, .box = {width - 0.8f, 0.46f}, .key = key, .style = theme::Title});
}

void AddNameTag(Object& parent, Vec3 at, std::string_view key) {
  Sprite& tag =
      AddPicture(parent, "nameTag", {.sprite = "pill", .at = at, .size = Vec2{2, 0.46f}, .color = theme::AMBER});
  AddLabel(tag.Owner(), "text", {.box = {1.75f, 0.3f}, .key = key, .size = 0.26f});
}

// The window is built hidden. `title` in the result is null unless a title or a blank one was
// asked for.
WindowParts AddWindow(Object& parent, std::string name, const WindowOptions& options) {
  Object& root = parent.AddChild(std::move(name), {0, 0, options.z});
  // Depths of -7 and below belong to the dialogs, so -8 gives Layer::Dialog and -2 gives
  // Layer::UI.
  root.SetLayer(options.z <= depth::QUICK_MENU ? Layer::Dialog : Layer::UI);
  root.Hide();
  pvButton& blackScreen = AddScreenButton(root, "blackScreen", 0, theme::DUSK);

  Object& box =
      AddPicture(root, "box", {.sprite = "panel", .at = Vec3(options.at, -0.01f), .size = options.size}).Owner();
  // The panel needs its own collider, a little in front of the black screen, so that a touch on
  // the panel does not count as one on the button behind it.
  box.Add<BoxCollider>(options.size);
  if (options.popsUp) box.Add<PopUp>();

  TextMesh* title = nullptr;
  if (options.blankTitle || !options.title.empty()) {
    // A hair in front of the contents, so that rays pass behind it.
    title = &AddSign(box, "title", {0, options.size.y / 2 - 0.12f, -0.001f}, std::min(4.8f, options.size.x - 1.5f),
                     options.title);
  }
  return {root, box, blackScreen, title, options.size};
}

// Set in from the corner by less than its radius of 0.4, so the button overlaps the window's edge:
// on a window 6.3 by 4.5 it is centred at 2.91, 2.05.
pvButton& WindowParts::AddCloseButton(std::string name) const {
  return AddRoundButton(
      box, std::move(name),
      {.at = Vec3(size / 2 - Vec2{0.24f, 0.2f}), .icon = "icon_close", .diameter = 0.8f, .style = theme::Cancel});
}

pvButton& WindowParts::AddOkButton(std::string name, std::string_view key) const {
  return AddFootButton(*this, std::move(name), key, 0, theme::Confirm);
}

pvButton& WindowParts::AddNoButton(std::string name, std::string_view key) const {
  return AddFootButton(*this, std::move(name), key, -1, theme::Cancel);
}

pvButton& WindowParts::AddYesButton(std::string name, std::string_view key) const {
  return AddFootButton(*this, std::move(name), key, 1, theme::Confirm);
}

Object& AddBubble(Object& parent, std::string name, const BubbleOptions& options) {
  Object& bubble =
      AddPicture(parent, std::move(name), {.sprite = "bubble", .at = options.at, .size = options.size}).Owner();
  if (options.tail == Tail::None) return bubble;

  constexpr float TAIL_OUT = 0.065f;
  // The tail's middle lies a little outside the bubble's edge. `tailShift` runs along that edge:
  // sideways for a tail above or below, up and down for one at the side.
  const Vec2 edge = options.size / 2 + Vec2{TAIL_OUT, TAIL_OUT};
  const float shift = options.tailShift;
  const auto addTail = [&](const char* sprite, Vec3 at, float rotation) {
    AddPicture(bubble, "tail", {.sprite = sprite, .at = at, .rotation = rotation});
  };
  // The bubble is shaded along its foot, and so is the tail that hangs there.
  if (options.tail == Tail::Down) addTail("bubble_tail_shaded", {shift, -edge.y}, 0);
  if (options.tail == Tail::Up) addTail("bubble_tail", {shift, edge.y}, 180);
  if (options.tail == Tail::Left) addTail("bubble_tail", {-edge.x, shift}, -90);
  if (options.tail == Tail::Right) addTail("bubble_tail", {edge.x, shift}, 90);
  return bubble;
}

ProgressBar& AddBar(Object& parent, std::string name, const BarOptions& options) {
  auto& bar = parent.AddChild(std::move(name), options.at).Add<ProgressBar>();
  bar.fill = DrawBar(bar.Owner(), options);
  return bar;
}

pvProgressBar& AddCountingBar(Object& parent, std::string name, const BarOptions& options) {
  auto& bar = parent.AddChild(std::move(name), options.at).Add<pvProgressBar>();
  bar.foreground = DrawBar(bar.Owner(), options);
  // DrawBar has put the track on the bar's own object, so this must come after it.
  bar.background = bar.Owner().Get<Sprite>();
  return bar;
}

Scrollbar& AddSlider(Object& parent, std::string name, const BarOptions& options) {
  constexpr float THUMB = 0.68f;
  Object& object = parent.AddChild(std::move(name), options.at);
  // The touch box reaches half a thumb past both ends of the bar, so that a thumb at the very end
  // can still be grasped. A bar 4 wide gets a box of 4.68.
  object.Add<BoxCollider>(Vec2{options.size.x + THUMB, theme::LEAST_TOUCH_SIZE});
  auto& slider = object.Add<Scrollbar>();
  slider.length = options.size.x - THUMB / 2;
  slider.bar = AddBar(object, "bar", {.size = options.size, .fill = options.fill});
  slider.thumb = AddPicture(object, "thumb", {.sprite = theme::Plain.roundFace, .fit = THUMB}).Owner();
  return slider;
}

ScrollArea& AddScrollArea(Object& parent, std::string name, Vec3 at, Vec2 size) {
  Object& object = parent.AddChild(std::move(name), at);
  object.Add<BoxCollider>(size);
  auto& area = object.Add<ScrollArea>();
  // What scrolls goes under `content`. The marker is its sibling, so it stays at the right edge
  // while the content moves.
  area.content = object.AddChild("content");
  area.marker = AddPicture(object, "marker",
                           {.sprite = "plate",
                            .at = {size.x / 2 - 0.06f, 0},
                            .size = Vec2{0.1f, 1.0f},
                            .color = Color::White().WithAlpha(0.5f)})
                    .Owner();
  return area;
}

}  // namespace ovlet
