/*
 * Picks a random app on each enable and fills the panel from it.
 */
#include "uikit/pvMoreAd.h"

#include "engine/Device.h"
#include "engine/Random.h"
#include "text/pvLang.h"

namespace ovlet {

void pvMoreAd::OnEnable() {
  currApp_ = appInformations.at(Random::Range(0, static_cast<int>(appInformations.size())));
  appName->SetText(pvLang::Get(currApp_.appNameLocalizationID));
  appDesc->SetText(pvLang::Get(currApp_.descLocalizationID));
  appImage->SetSprite(currApp_.appImageSpriteName);
  // The address is read at the click, so it belongs to the latest draw.
  Listen(button->OnClick, [this] { Device::Current().OpenLink(currApp_.marketUrl); });
}

}  // namespace ovlet
