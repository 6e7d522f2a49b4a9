/*
 * Keeps one count of skips for all zones and compares it with the number that the given zone
 * requires. `SkipOrShow` answers by the count as it stood before the call. From 0, four calls
 * return false and the fifth returns true.
 */
#include "uikit/pvSkippableInterstitialAd.h"

#include <map>
#include <utility>

#include "uikit/pvBannerAdManager.h"

namespace ovlet {
namespace {

const std::map<std::string_view, int> REQUIRED_SKIP_COUNT{{"DEFAULT", 4}, {"OVLET", 4}};

}  // namespace

void pvSkippableInterstitialAd::Setup() {
  // A repeated call must not reset the count.
  if (std::exchange(is_setup_done_, true)) return;
  current_skipped_count_ = 0;
  is_ad_ready_ = false;
  LoadAd();
}

bool pvSkippableInterstitialAd::CanShowAd(std::string_view zone) { return SkipCountCheck(zone) && is_ad_ready_; }

bool pvSkippableInterstitialAd::SkipOrShow(std::string_view zone) {
  const bool isDue = SkipCountCheck(zone);
  // Only a ready ad restarts the count. Without one it stays at 4, and later calls keep answering
  // true.
  if (CanShowAd(zone)) {
    current_skipped_count_ = 0;
    is_ad_ready_ = false;
  } else if (!isDue) {
    ++current_skipped_count_;
  }
  if (SkipCountCheck(zone)) LoadAd();
  return isDue;
}

void pvSkippableInterstitialAd::LoadAd() {
  if (!is_ad_ready_) pvBannerAdManager::LoadIntersitial();
}

bool pvSkippableInterstitialAd::SkipCountCheck(std::string_view zone) {
  // `at` throws for a zone that is not in the table.
  return current_skipped_count_ >= REQUIRED_SKIP_COUNT.at(zone);
}

}  // namespace ovlet
