#pragma once

#include <string_view>

#include "engine/Sprite.h"
#include "engine/TextMesh.h"
#include "uikit/pvImageSizer.h"

namespace ovlet {

/// One gift in the result window of a stage-opening game: its picture over its count. Each game's own slot
/// derives from this, and knows its template and how its counts read.
class GiftSlotView : public Component {
 public:
  Ref<pvImageSizer> imageSizer;
  Ref<Sprite> giftImage;
  Ref<TextMesh> giveCount;

 protected:
  void SetGift(std::string_view imageName, std::string_view countText) {
    giftImage->SetSprite(imageName);
    giveCount->SetText(countText);
  }

  /// Scales the picture into its frame.
  void FitImage() {
    imageSizer->target = giftImage->Owner();
    imageSizer->Run();
  }
};

}  // namespace ovlet
