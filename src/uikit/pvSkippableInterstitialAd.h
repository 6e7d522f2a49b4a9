#pragma once

#include <string_view>

namespace ovlet {

/// Counts how often an interstitial was skipped, in one counter for the zones "DEFAULT" and "OVLET". No ad
/// ever becomes ready, so none is shown.
class pvSkippableInterstitialAd {
 public:
  static void Setup();
  /// Enough were skipped, and an ad is ready.
  static bool CanShowAd(std::string_view zone);
  /// Counts a skip, or answers true once the zone has had enough of them.
  static bool SkipOrShow(std::string_view zone);

 private:
  static void LoadAd();
  static bool SkipCountCheck(std::string_view zone);

  static inline bool is_setup_done_ = false;
  static inline int current_skipped_count_ = 0;
  static inline bool is_ad_ready_ = false;
};

}  // namespace ovlet
