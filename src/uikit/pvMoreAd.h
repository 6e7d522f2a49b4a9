#pragma once

#include <string>
#include <vector>

#include "engine/Sprite.h"
#include "uikit/pvButton.h"

namespace ovlet {

/// A panel that presents one of some other apps, drawn anew each time it is shown, and opens its store page.
class pvMoreAd : public Component {
 public:
  struct AppInfo {
    std::string appNameLocalizationID;
    std::string descLocalizationID;
    std::string marketUrl;
    std::string appImageSpriteName;
  };

  Ref<TextMesh> appName;
  Ref<TextMesh> appDesc;
  Ref<Sprite> appImage;
  Ref<pvButton> button;
  /// At least one.
  std::vector<AppInfo> appInformations;

 protected:
  void OnEnable() override;

 private:
  AppInfo currApp_;
};

}  // namespace ovlet
