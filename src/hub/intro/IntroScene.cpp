/*
 * Keeps the start screen waiting until consent has been given, then hands over to the intro on a
 * touch. OnStart has the consent controller load its stored answer before it reads that answer.
 * The controller in turn starts and stops the blinking message here when the player answers.
 */
#include "hub/intro/IntroScene.h"

#include "hub/intro/Blink.h"
#include "hub/intro/IntroPlayer.h"
#include "uikit/pvBannerAdManager.h"
#include "uikit/pvSkippableInterstitialAd.h"

namespace ovlet {
namespace {

constexpr float TOOLTIP_SECONDS = 2;

}  // namespace

void IntroScene::OnCreate() {
  logo->Hide();
  adOkBtn->Owner().Hide();
}

void IntroScene::OnStart() {
  pvBannerAdManager::Setup();
  pvBannerAdManager::LoadBanner();
  pvSkippableInterstitialAd::Setup();
  adOkBtn->Owner().Show();
  touchMsg->Owner().Hide();
  privacyAgreeController->Init();
  if (privacyAgreeController->agreeOk()) PlayBlinkTouchMessage();
}

void IntroScene::PlayBlinkTouchMessage() {
  // The player may agree twice, and two blinks would undo each other's flips.
  StopBlinkTouchMessage();
  Start(Blink(touchMsg->Owner()), blinkTouchMsg_);
}

void IntroScene::OnOkClick() {
  if (!privacyAgreeController->agreeOk()) {
    privacyAgreeController->tooltip->Show();
    Invoke(TOOLTIP_SECONDS, [this] { HidePrivacyAgreeTooltip(); });
    return;
  }
  // The blink must end before the message is hidden, or its next flip would bring the message
  // back.
  StopBlinkTouchMessage();
  touchMsg->Owner().Hide();
  privacyAgreeController->checkBtn->Owner().Hide();
  IntroPlayer::Instance->Play();
}

}  // namespace ovlet
