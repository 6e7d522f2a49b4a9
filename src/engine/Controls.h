#pragma once

#include "engine/Input.h"
#include "engine/Sprite.h"

namespace ovlet {

/// Shows a share from 0 to 1 by uncovering `fill` from the left.
class ProgressBar : public Component {
 public:
  Ref<Sprite> fill;

  float Value() const { return value_; }
  void SetValue(float value);

 protected:
  void OnCreate() override { SetValue(value_); }

 private:
  float value_ = 0;
};

/// Base of the controls that follow one finger from a press on their `BoxCollider` until it lifts,
/// wherever it strays meanwhile.
class Draggable : public Component {
 protected:
  virtual void OnDrag(const Gesture& gesture) = 0;
  bool IsDragged() const { return finger_.has_value(); }

  void OnEnable() override;
  void OnDisable() override { finger_.reset(); }

 private:
  std::optional<int> finger_;
};

/// A level slider from 0 to 1, centred on its object.
class Scrollbar : public Draggable {
 public:
  /// How far the thumb travels.
  float length = 1;
  Ref<Object> thumb;
  /// Optional: fills the track up to the thumb.
  Ref<ProgressBar> bar;
  /// The player has moved it.
  Event<Scrollbar&> OnScroll;

  float Value() const { return value_; }
  void SetValue(float value);

 protected:
  void OnCreate() override { SetValue(value_); }
  void OnDrag(const Gesture& gesture) override;

 private:
  float value_ = 0;
};

/// A window, as large as its `BoxCollider`, onto `content` that hangs down from the window's top edge
/// and can be dragged and flicked up and down.
class ScrollArea : public Draggable {
 public:
  Ref<Object> content;
  /// Optional: travels down the window's height to show where the reader is.
  Ref<Object> marker;

  float ContentLength() const { return contentLength_; }
  /// Also scrolls back to the top.
  void SetContentLength(float length);
  /// The height of all that is drawn under `content`.
  float MeasureContentLength() const;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDrag(const Gesture& gesture) override;

 private:
  void ScrollTo(float offset);

  float contentLength_ = 0;
  float offset_ = 0;
  float glide_ = 0;
};

}  // namespace ovlet
