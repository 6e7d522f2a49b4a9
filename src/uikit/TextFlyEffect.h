#pragma once

#include <string_view>

#include "engine/TextMesh.h"

namespace ovlet {

/// A bare text, such as a hit's number, that rises and hides its object. The object needs a `TextMesh`.
class TextFlyEffect : public Component {
 public:
  static constexpr float BASIC_FLY_HEIGHT = 1.5f;
  static constexpr float BASIC_FLY_SEC = 0.5f;

  float fly_height_() const { return height_ > 0 ? height_ : BASIC_FLY_HEIGHT; }
  void Set_fly_height_(float height) { height_ = height; }
  float fly_sec_() const { return seconds_ > 0 ? seconds_ : BASIC_FLY_SEC; }
  void Set_fly_sec_(float seconds) { seconds_ = seconds; }

  /// Shows the object and rises from a world point, at its own depth. Its earlier tweens stop.
  void Play(std::string_view text, Vec2 start_pos);

  void Set_Text(std::string_view text) { text_mesh_->SetText(text); }
  void Set_StartPos(Vec2 pos);
  /// The rise alone, from where the text stands.
  void Play_Fly();
  void On_FlyComplete() { Owner().Hide(); }

 protected:
  void OnCreate() override;

 private:
  Routine PlayRoutine();

  Ref<TextMesh> text_mesh_;
  float height_ = 0;
  float seconds_ = 0;
};

}  // namespace ovlet
