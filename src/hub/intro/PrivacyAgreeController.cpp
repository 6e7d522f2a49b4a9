/*
 * Holds the player's consent in memory and in the preferences, and mirrors it on the start screen.
 * Init loads it and, while it is missing, blinks the label of the button that opens the panel.
 * Both answers pass through TakeAnswer, which stores the result and ends the blink before the
 * handler adds its own part.
 */
#include "hub/intro/PrivacyAgreeController.h"

#include "engine/Preferences.h"
#include "hub/intro/Blink.h"
#include "hub/intro/IntroScene.h"

namespace ovlet {
namespace {

constexpr const char* AGREE_KEY = "privacy_policy_agree";

}  // namespace

void PrivacyAgreeController::OnEnable() {
  Listen(checkBtn->OnClick, [this] { root->Show(); });
  Listen(disagreeBtn->OnClick, &PrivacyAgreeController::Disagree);
  Listen(agreeBtn->OnClick, &PrivacyAgreeController::Agree);
}

void PrivacyAgreeController::Init() {
  root->Hide();
  tooltip->Hide();
  agreeOk_ = Preferences::Current().GetInt(AGREE_KEY) != 0;
  checkBtn->Owner().SetActive(!agreeOk_);
  if (agreeOk_) return;
  checkIcon->Hide();
  Start(Blink(checkBtnName), blinkCheckMsg_);
}

void PrivacyAgreeController::Agree() {
  TakeAnswer(true);
  // The blink may have stopped while the label was hidden, so it is shown again.
  checkBtnName->Show();
  tooltip->Hide();
  introScene->PlayBlinkTouchMessage();
}

void PrivacyAgreeController::Disagree() {
  TakeAnswer(false);
  // TakeAnswer has stopped the earlier blink, so a repeated refusal does not leave two running
  // against each other.
  Start(Blink(checkBtnName), blinkCheckMsg_);
  introScene->StopBlinkTouchMessage();
}

void PrivacyAgreeController::TakeAnswer(bool agreed) {
  root->Hide();
  agreeOk_ = agreed;
  Preferences::Current().SetInt(AGREE_KEY, agreed ? 1 : 0);
  checkIcon->SetActive(agreed);
  blinkCheckMsg_.Stop();
}

}  // namespace ovlet
