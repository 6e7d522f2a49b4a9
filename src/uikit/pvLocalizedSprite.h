#pragma once

#include <string>

#include "engine/Sprite.h"
#include "text/pvLang.h"

namespace ovlet {

/// For a picture with words in it: gives its object's sprite the picture that a text names in the player's language.
class pvLocalizedSprite : public Component {
 public:
  std::string localizationKey;

 protected:
  void OnCreate() override { Owner().Get<Sprite>().SetSprite(pvLang::Get(localizationKey)); }
};

}  // namespace ovlet
