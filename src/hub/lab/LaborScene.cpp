/*
 * Runs the lab screen from loading to leaving. The way back is kept in a static, since it is set
 * before the scene's own component exists. Sounds are loaded on creation, and the start then fills
 * the panel and plays them.
 */
#include "hub/lab/LaborScene.h"

#include "engine/Device.h"
#include "engine/Resources.h"
#include "hub/lab/MissileCompoundViews.h"
#include "uikit/TopGIB.h"
#include "uikit/pvAudioPlayer.h"
#include "uikit/pvSkippableInterstitialAd.h"
#include "uikit/pvWindowManager.h"

namespace ovlet {

void LaborScene::LoadScene(std::optional<SceneTable> prevSceneInfo) {
  if (prevSceneInfo) PREV_SCENE_INFO = std::move(prevSceneInfo);
  Screens::Load("LaborScene");
}

void LaborScene::OnCreate() {
  INSTANCE = this;
  // The greeting is spoken in Korean; left unloaded, it stays silent.
  if (Device::Current().Language() == SystemLanguage::Korean) pvAudioPlayer::instance().Load(NPC_SOUND);
  pvAudioPlayer::instance().Load(BGM_SOUND);
}

void LaborScene::OnStart() {
  pvAudioPlayer& audio = pvAudioPlayer::instance();
  TopGIB::Instance->Refresh();
  // The previous screen's music stops before the ad call, and the lab's begins after it.
  audio.StopBGM();
  pvSkippableInterstitialAd::SkipOrShow("DEFAULT");
  // Static and false at first, so Back does nothing until the first start gets here.
  IS_HWKEY_ENABLED = true;
  MissileCompoundTabView::INSTANCE->Refresh();
  audio.Play(NPC_SOUND);
  audio.PlayBGM(BGM_SOUND, true);
}

void LaborScene::OnUpdate() {
  if (IS_HWKEY_ENABLED) pvWindowManager::HandleBackKey(LoadPrevScene);
}

}  // namespace ovlet
