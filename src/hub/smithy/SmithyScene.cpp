/*
 * Opens the smithy, on a given item if there is one. LoadScene leaves the item and the way back in
 * static fields, which outlive the change of screen, and OnStart reads the item once the grid and
 * the panel exist.
 */
#include "hub/smithy/SmithyScene.h"

#include "engine/Device.h"
#include "engine/Resources.h"
#include "hub/smithy/EnchantController.h"
#include "hub/smithy/SmithyMyItemDisplay.h"
#include "hub/smithy/SmithyNpcUI.h"
#include "uikit/TopGIB.h"
#include "uikit/pvAudioPlayer.h"
#include "uikit/pvBannerAdManager.h"
#include "uikit/pvSkippableInterstitialAd.h"
#include "uikit/pvWindowManager.h"

namespace ovlet {

void SmithyScene::LoadScene(std::optional<Item> item, std::optional<SceneTable> prevSceneInfo) {
  // Overwritten at each load, so passing no item clears the target of an earlier visit and the
  // smith greets instead.
  LOAD_TARGET_ITEM = std::move(item);
  PREV_SCENE_INFO = std::move(prevSceneInfo);
  Screens::Load("SmithyScene");
}

void SmithyScene::OnCreate() {
  Instance = this;
  // The greeting is spoken in Korean; left unloaded, it stays silent.
  if (Device::Current().Language() == SystemLanguage::Korean) pvAudioPlayer::instance().Load(NPC_SOUND);
  pvAudioPlayer::instance().Load(BGM_SOUND);
}

void SmithyScene::OnStart() {
  pvBannerAdManager::Setup();
  pvBannerAdManager::LoadBanner();
  EnchantController::Instance->Setup();
  TopGIB::Instance->Refresh();
  if (LOAD_TARGET_ITEM) {
    // This redraws only the grid, so the panel is told in the next line. The grid's own OnStart
    // may run before or after, as it merely redraws the stored selection.
    SmithyMyItemDisplay::Instance->SetCurrSelectedItem(*LOAD_TARGET_ITEM);
    SmithyNpcUI::Instance->ShowItemInfo(*LOAD_TARGET_ITEM);
  } else {
    SmithyNpcUI::Instance->ShowGreet();
  }

  pvAudioPlayer& audio = pvAudioPlayer::instance();
  audio.StopBGM();
  pvSkippableInterstitialAd::SkipOrShow("DEFAULT");
  audio.Play(NPC_SOUND);
  audio.PlayBGM(BGM_SOUND, true);
}

void SmithyScene::OnUpdate() {
  pvWindowManager::HandleBackKey([this] { LoadPrevScene(); });
}

}  // namespace ovlet
