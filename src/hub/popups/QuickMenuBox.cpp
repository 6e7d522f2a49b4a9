/*
 * Opens the volume menu and passes slider movements straight on to the audio player, which holds
 * the values.
 */
#include "hub/popups/QuickMenuBox.h"

#include "engine/Resources.h"
#include "hub/map/MapScene.h"
#include "uikit/pvAudioPlayer.h"
#include "uikit/pvWindowManager.h"

namespace ovlet {
namespace {

void ExitToMap() {
  // Does nothing on other screens, so the map is not reloaded from itself.
  if (Screens::LoadedName() == "OvletScene") MapScene::LoadScene();
}

}  // namespace

void QuickMenuBox::OnCreate() {
  Instance = this;
  Hide();
}

void QuickMenuBox::OnEnable() {
  Listen(musicSlider->OnScroll, [](Scrollbar& slider) { pvAudioPlayer::instance().SetMusicVolume(slider.Value()); });
  Listen(soundSlider->OnScroll, [](Scrollbar& slider) { pvAudioPlayer::instance().SetSoundVolume(slider.Value()); });
  Listen(openBtn->OnButtonClick, [this] { Show(); });
  Listen(closeBtn->OnButtonClick, [this] { Hide(); });
  Listen(blackScreen->OnButtonClick, [this] { Hide(); });
  // The one button that may be missing, hence the test before it is used.
  if (exitBtn) Listen(exitBtn->OnButtonClick, ExitToMap);
}

void QuickMenuBox::Show() {
  pvWindowManager::OpenWindow(*rootWin);
  // Read afresh at each opening, so the sliders show the player's current volumes.
  musicSlider->SetValue(pvAudioPlayer::instance().musicVolume());
  soundSlider->SetValue(pvAudioPlayer::instance().soundVolume());
}

void QuickMenuBox::Hide() { pvWindowManager::CloseWindow(*rootWin); }

}  // namespace ovlet
