/*
 * Shows a text, places it and lets it rise after a short pause, until the tween's completion hides
 * the object. `Play` stops older tweens first, so that their completion cannot hide the new text.
 */
#include "uikit/TextFlyEffect.h"

#include "engine/Tween.h"
#include "uikit/Pace.h"
#include "uikit/pvTransformHelper.h"

namespace ovlet {

void TextFlyEffect::OnCreate() {
  text_mesh_ = Owner().Get<TextMesh>();
  Set_Text("");
}

void TextFlyEffect::Play(std::string_view text, Vec2 start_pos) {
  Owner().Show();
  Tween::Stop(Owner());
  // Before the pause, or one frame would show the previous text.
  Set_Text(text);
  Set_StartPos(start_pos);
  Start(PlayRoutine());
}

Routine TextFlyEffect::PlayRoutine() {
  co_await LEAD_IN;
  Play_Fly();
}

void TextFlyEffect::Set_StartPos(Vec2 pos) { pvTransformHelper::SetXY(Owner(), pos); }

void TextFlyEffect::Play_Fly() {
  // Height and duration are read only here, after the pause, so a caller may still set them right
  // after `Play`.
  Tween::MoveBy(Owner(), {0, fly_height_()},
                {.time = fly_sec_(), .ease = Ease::Linear, .onComplete = [this] { On_FlyComplete(); }});
}

}  // namespace ovlet
