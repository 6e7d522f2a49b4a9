#pragma once

namespace ovlet {

/// What the screens call where a banner or an interstitial would be fetched. No advertising service stands
/// behind it: nothing leaves the device and nothing is shown.
class pvBannerAdManager {
 public:
  static void Setup() { is_setup_done_ = true; }
  static void LoadBanner() {}
  static void LoadIntersitial() {}

 private:
  static inline bool is_setup_done_ = false;
};

}  // namespace ovlet
