/*
 * Turns the events of the object's `UIItem` into the button's own events, sound, scale and colour.
 * `Press` saves the scale, and `EndPress` restores it whether the press ends in `Release` or in
 * `CancelPress`. `Paint` works from the colours that `OnCreate` recorded.
 */
#include "uikit/pvButton.h"

#include "engine/Sprite.h"
#include "uikit/pvAudioPlayer.h"

namespace ovlet {
namespace {

// Computed in `int`, so a low channel stops at 0 instead of wrapping round: 200 becomes 140, and
// 40 becomes 0. Alpha is kept.
Color Darkened(Color color) {
  const auto darken = [](int channel) {
    return static_cast<std::uint8_t>(std::max(channel - pvButton::TWEEN_COLOR, 0));
  };
  return {darken(color.r), darken(color.g), darken(color.b), color.a};
}

}  // namespace

void pvButton::OnCreate() {
  uiItem_ = Owner().Get<UIItem>();
  boxCollider_ = Owner().Get<BoxCollider>();
  for (const auto& sprite : Owner().FindAllInTree<Sprite>()) children_.push_back({*sprite, sprite->color});
  for (const auto& text : Owner().FindAllInTree<TextMesh>()) children_.push_back({*text, text->color});
  pvAudioPlayer::instance().Load(clickSound);
  if (!isEnabled_) SetIsEnabled(false);
}

void pvButton::OnEnable() {
  Listen(uiItem_->OnDown, &pvButton::Press);
  Listen(uiItem_->OnUp, &pvButton::Release);
  Listen(uiItem_->OnClick, &pvButton::Click);
}

void pvButton::SetIsEnabled(bool enabled) {
  isEnabled_ = enabled;
  // A scene, or an owner that is created first, may ask early; `OnCreate` then catches up.
  if (!boxCollider_) return;
  boxCollider_->enabled = enabled;
  Paint(!enabled);
  if (!enabled) CancelPress();
}

void pvButton::Press() {
  isPressed_ = true;
  if (playSoundOnClick) pvAudioPlayer::instance().Play(clickSound);
  if (changeScaleOnClick) {
    originScale_ = Owner().Scale();
    Owner().SetScale(originScale_.x * TWEEN_SCALE);
  }
  if (changeColorOnClick) Paint(true);
  OnButtonDown(*this);
  OnDown();
}

void pvButton::Release() {
  EndPress();
  OnButtonUp(*this);
  OnUp();
}

void pvButton::Click() {
  OnButtonClick(*this);
  OnClick();
}

void pvButton::CancelPress() {
  // Without a press, `EndPress` would write back an `originScale_` that no press had saved.
  if (!isPressed_) return;
  uiItem_->CancelPress();
  EndPress();
  OnPressCancelled();
}

void pvButton::EndPress() {
  isPressed_ = false;
  if (changeScaleOnClick) Owner().SetScale(originScale_);
  // A button that was disabled during the press stays dark, because `isEnabled_` is already false
  // by now.
  if (changeColorOnClick) Paint(!isEnabled_);
}

void pvButton::Paint(bool dark) {
  // Each shade starts from the stored colour, so painting dark twice does not darken further.
  for (const auto& [renderer, originColor] : children_) {
    if (renderer) renderer->color = dark ? Darkened(originColor) : originColor;
  }
}

}  // namespace ovlet
