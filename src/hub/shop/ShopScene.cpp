/*
 * Opens the shop and sets it going. LoadScene notes where to return to and switches screens,
 * OnCreate loads the sounds, and OnStart prepares ads, panel and dialogs before the music begins.
 */
#include "hub/shop/ShopScene.h"

#include "engine/Device.h"
#include "engine/Resources.h"
#include "hub/shop/ShopDialogs.h"
#include "hub/shop/ShopNpcUI.h"
#include "uikit/TopGIB.h"
#include "uikit/pvAudioPlayer.h"
#include "uikit/pvBannerAdManager.h"
#include "uikit/pvSkippableInterstitialAd.h"
#include "uikit/pvWindowManager.h"

namespace ovlet {

void ShopScene::LoadScene(std::optional<SceneTable> table) {
  // Static, so it outlives the change of screen.
  prevSceneInfo = std::move(table);
  Screens::Load("ShopScene");
}

void ShopScene::OnCreate() {
  instance = this;
  pvAudioPlayer::instance().Load(NPC_SOUND);
  pvAudioPlayer::instance().Load(BGM_SOUND);
}

void ShopScene::OnStart() {
  pvBannerAdManager::Setup();
  pvBannerAdManager::LoadBanner();
  // These are reached through Instance fields that are filled in OnCreate, so the calls belong in
  // OnStart.
  ShopNpcUI::Instance->Setup();
  ShopBuyDialog::Instance->Setup();
  ShopThanksDialog::Instance->Setup();
  TopGIB::Instance->Refresh();

  pvAudioPlayer& audio = pvAudioPlayer::instance();
  audio.StopBGM();
  pvSkippableInterstitialAd::SkipOrShow("DEFAULT");
  if (Device::Current().Language() == SystemLanguage::Korean) audio.Play(NPC_SOUND);
  audio.PlayBGM(BGM_SOUND, true);
}

void ShopScene::OnUpdate() {
  pvWindowManager::HandleBackKey([this] { LoadPrevScene(); });
}

}  // namespace ovlet
