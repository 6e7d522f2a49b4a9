/*
 * Keeps two buttons in two seats, each a position, a scale and a collider size, and swaps them on
 * a click or when the main one has run out. Both ways end in SwitchButton, which lets one swap run
 * at a time through the switching_ job. The new main button is recorded at the end of the swap
 * routine, so a press in mid-swap is judged by the old order.
 */
#include "egg_screen/missiles/MissileButtonView.h"

#include "data/UserResourceDB.h"
#include "engine/Tween.h"
#include "text/Format.h"

namespace ovlet {
namespace {

using View = MissileButtonView;

struct Seat {
  Vec3 position;
  Vec2 scale;
  Vec2 colliderSize;
};

constexpr Seat MAIN_SEAT{View::MAIN_LOCAL_POS, View::MAIN_BTN_SIZE, View::MAIN_COLLIDER_SIZE};
constexpr Seat SUB_SEAT{View::SUB_LOCAL_POS, View::SUB_BTN_SIZE, View::SUB_COLLIDER_SIZE};

void TakeSeat(Object& button, const Seat& seat, bool animated) {
  button.Get<BoxCollider>().size = seat.colliderSize;
  // A button that is not shown takes its seat at once, even in an animated swap.
  if (animated && button.IsShown()) {
    Tween::MoveTo(button, seat.position, {.time = View::SWITCH_TIME, .local = true});
    Tween::ScaleTo(button, seat.scale, {.time = View::SWITCH_TIME});
  } else {
    button.SetLocalPosition(seat.position);
    button.SetScale(seat.scale);
  }
}

void ShowCount(pvButton& button, TextMesh& label, int count) {
  button.Owner().SetActive(count > 0);
  if (count > 0) label.SetText(Format("x{0}", count));
}

}  // namespace

void MissileButtonView::OnCreate() {
  INSTANCE = this;
  // Gives currMainButton_ its first value; without animation the routine has no wait before it
  // stores the button.
  SwitchButton(*missileButton, false);
}

void MissileButtonView::OnEnable() {
  Listen(missileButton->OnButtonClick, &MissileButtonView::OnButtonClick);
  Listen(nucleusButton->OnButtonClick, &MissileButtonView::OnButtonClick);
}

void MissileButtonView::OnButtonClick(pvButton& btn) {
  if (!IsMainButton(btn)) SwitchButton(btn, true);
}

void MissileButtonView::Refresh(bool playSwitchAnim) {
  ShowCount(*missileButton, *missileCountLabel, UserResourceDB::MissileCount());
  ShowCount(*nucleusButton, *nucleusCountLabel, UserResourceDB::NucleusCount());
  // If the missile button is main with 0 left and 2 nuclei remain, the nucleus button takes over.
  // With both at 0 there is nothing to swap in, and the main button stays as it is.
  if (!CurrMainButton().Owner().IsActive() && CurrSubButton().Owner().IsActive()) {
    SwitchButton(CurrSubButton(), playSwitchAnim);
  }
}

void MissileButtonView::SwitchButton(pvButton& mainButton, bool playSwitchAnim) {
  if (!switching_.IsRunning()) StartOnScreen(SwitchButtonRoutine(mainButton, playSwitchAnim), switching_);
}

Routine MissileButtonView::SwitchButtonRoutine(Ref<pvButton> mainButton, bool playSwitchAnim) {
  TakeSeat(mainButton->Owner(), MAIN_SEAT, playSwitchAnim);
  TakeSeat(OtherThan(*mainButton).Owner(), SUB_SEAT, playSwitchAnim);
  if (playSwitchAnim) co_await Seconds(SWITCH_TIME);
  currMainButton_ = mainButton;
}

}  // namespace ovlet
