#pragma once

#include <vector>

#include "side_games/fly_gift/FlyGiftConfig.h"
#include "uikit/pvButton.h"

namespace ovlet {

/// Offers a flying gift for a video, above a list of all that such gifts can hold. It sits outside its `root`,
/// so that it hears of the Back key closing the window, which counts as a no.
class FlyGiftDialog : public Component {
 public:
  static inline Ref<FlyGiftDialog> instance;

  Ref<Object> root;
  /// In type order, from gold.
  std::vector<Ref<Object>> giftImgs;
  Ref<TextMesh> title;
  Ref<TextMesh> giftDesc;
  Ref<TextMesh> goldCountLabel;
  Ref<TextMesh> digestiveCountLabel;
  Ref<TextMesh> fruitCountLabel;
  Ref<TextMesh> enchantCountLabel;
  Ref<TextMesh> gemCountLabel;
  Ref<TextMesh> dialogMsgLabel;
  Ref<TextMesh> okButtonNameLabel;
  Ref<pvButton> closeBtn;
  Ref<pvButton> showAdBtn;
  /// Optional.
  Ref<pvButton> blackScreen;

  Callback OnYes;
  Callback OnNo;

  /// Neither answer hides the window: that is up to the callbacks.
  void Show(const FlyGiftConfigData& gift, Callback onYes, Callback onNo);
  /// Past the window list, whose closing would be taken for a no.
  void Hide() { root->Hide(); }

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void ListAllGifts();
};

}  // namespace ovlet
