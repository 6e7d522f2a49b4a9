/*
 * Starts the item box screen and leads back out of it. OnStart sets up the display and the unlock
 * dialog before the first redraw, and leaves the tutorial check until last. The way back is
 * static, so it outlives the screen and is still there after a visit elsewhere.
 */
#include "hub/item_box/ItemBoxScene.h"

#include "engine/Resources.h"
#include "hub/item_box/ItemBoxDisplay.h"
#include "hub/item_box/ItemSlotUnlockDialog.h"
#include "tutorials/Tutorial_UnlockSlot.h"
#include "uikit/TopGIB.h"
#include "uikit/pvAudioPlayer.h"
#include "uikit/pvSkippableInterstitialAd.h"
#include "uikit/pvWindowManager.h"

namespace ovlet {

void ItemBoxScene::LoadScene(std::optional<SceneTable> prevSceneInfo) {
  if (prevSceneInfo) PREV_SCENE_INFO = std::move(prevSceneInfo);
  Screens::Load("ItemBoxScene");
}

void ItemBoxScene::OnStart() {
  ItemBoxDisplay::Instance->Setup();
  ItemSlotUnlockDialog::Instance->Setup();
  TopGIB::Instance->Refresh();
  ItemBoxDisplay::Instance->RefreshAll();
  pvAudioPlayer::instance().StopBGM();
  pvSkippableInterstitialAd::SkipOrShow("DEFAULT");
  if (Tutorial_UnlockSlot::Instance->CanPlay()) Tutorial_UnlockSlot::Instance->Play();
}

void ItemBoxScene::OnUpdate() {
  // The flag is read on each update and holds back only the back key; the exit button works
  // regardless.
  if (isHardwareKeyEnabled_) pvWindowManager::HandleBackKey([this] { LoadPrevScene(); });
}

}  // namespace ovlet
