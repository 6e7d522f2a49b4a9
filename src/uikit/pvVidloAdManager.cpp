/*
 * Checks on each call that Setup has run, logging an error but carrying on; Play then merely
 * stores its callback.
 */
#include "uikit/pvVidloAdManager.h"

namespace ovlet {

bool pvVidloAdManager::IsReady() {
  CheckSetup();
  return false;
}

void pvVidloAdManager::Play(Callback on_ad_finished) {
  CheckSetup();
  on_ad_finished_ = std::move(on_ad_finished);
}

void pvVidloAdManager::CheckSetup() {
  if (!setup_ok_) Log::Error("Please call 'Init()' first.");
}

}  // namespace ovlet
