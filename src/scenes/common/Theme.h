#pragma once

#include "engine/Math.h"

/// The look that all screens share. Lengths are world units: 100 px of the art.
namespace ovlet::theme {

constexpr Color INK = Color::Hex(0x3b2a2a);
constexpr Color SOFT_INK = Color::Hex(0x86603f);
constexpr Color CREAM = Color::Hex(0xfff3df);
constexpr Color GOLD = Color::Hex(0xffe27a);
constexpr Color AMBER = Color::Hex(0xffb52e);
constexpr Color CORAL = Color::Hex(0xe8542f);
constexpr Color PINK = Color::Hex(0xff5c9a);
constexpr Color GREEN = Color::Hex(0x6cc644);
constexpr Color SKY = Color::Hex(0x6fdcf0);
constexpr Color VIOLET = Color::Hex(0xa678f0);
/// For a sunburst on a cream panel, where gold would not show.
constexpr Color PANEL_RAYS = AMBER.WithAlpha(0.6f);
/// Over whatever a window stands in front of.
constexpr Color DUSK = Color::Hex(0x1d1220).WithAlpha(0.68f);
/// Sets a lesson's speech box and its control in focus off from a busy screen.
constexpr Color VEIL = DUSK.WithAlpha(0.24f);
/// Behind a prize that is held up without a panel, so that no text shows through its rays.
constexpr Color NIGHT = DUSK.WithAlpha(0.94f);

/// No touch target is smaller than this.
constexpr float LEAST_TOUCH_SIZE = 0.88f;

struct TextStyle {
  float size;
  Color color;
  /// As a share of the size.
  float outline = 0;
  /// How far the text may shrink to fit its box.
  float minSize = 0.22f;
};

// Dark, for cream panels.
constexpr TextStyle Heading{0.38f, INK};
constexpr TextStyle Body{0.31f, INK};
constexpr TextStyle Note{0.25f, SOFT_INK};
constexpr TextStyle Accent{0.36f, CORAL};
/// For a number that may grow without limit.
constexpr TextStyle Amount{0.31f, INK, 0, 0.08f};

// Light and outlined, for pictures, buttons and bars.
constexpr TextStyle Banner{0.62f, GOLD, 0.11f};
constexpr TextStyle Title{0.40f, Color::White(), 0.12f};
constexpr TextStyle Label{0.32f, Color::White(), 0.13f};
constexpr TextStyle Caption{0.24f, Color::White(), 0.16f};
/// For a number that may grow without limit.
constexpr TextStyle Count{0.29f, Color::White(), 0.14f, 0.08f};
/// For numbers that rise from a hit or a catch.
constexpr TextStyle Score{0.52f, GOLD, 0.12f};

/// Light without an outline, for dark plates.
constexpr TextStyle OnPlate{0.28f, Color::White()};

struct ButtonStyle {
  const char* face;
  const char* roundFace;
};

constexpr ButtonStyle Plain{"button_amber", "round_amber"};
constexpr ButtonStyle Confirm{"button_green", "round_green"};
constexpr ButtonStyle Cancel{"button_coral", "round_coral"};
constexpr ButtonStyle Aside{"button_blue", "round_blue"};

}  // namespace ovlet::theme

/// What stands in front of what. Touch goes by these alone; drawing goes by layer first.
namespace ovlet::depth {

/// `Layer::Background`. The play field is at 0, on `Layer::Default`, its effects on `Layer::FX`.
constexpr float BACKGROUND = 5;
// `Layer::UI`
constexpr float CONTROLS = -0.1f;
constexpr float TOP_BAR = -1.5f;
/// A screen's own windows, down to -2.9.
constexpr float WINDOW = -2;
constexpr float LESSON_BARRIER = -3;
constexpr float LESSON_SPEECH = -3.05f;
// `Layer::Dialog`
constexpr float QUICK_MENU = -7;
constexpr float SHARED_DIALOG = -8;
constexpr float TOAST = -9;

}  // namespace ovlet::depth
