#pragma once

#include <span>

#include "side_games/GiftSlotView.h"
#include "side_games/gift_box/GiftOvletGift.h"
#include "uikit/pvAlignContainer.h"

namespace ovlet::GiftOvlet::ResultWindow {

class GiftSlot : public GiftSlotView {
 public:
  static constexpr const char* GIFT_SLOT_RES_NAME = "GiftOvlet/ResultWindow/GiftSlot";

  static GiftSlot& InstantiateGiftSlot(std::string_view giftImageName, std::string_view giveCountStr);
};

/// Lists what came out of the box. The next egg waits for its answer, so the Back key counts as its OK.
class ResultWindow : public Component {
 public:
  /// Once for each showing.
  Event<> OnOkButtonClick;

  Ref<Object> VisibleRoot;
  Ref<Sprite> BoxImage;
  Ref<pvButton> OkButton;
  Ref<pvAlignContainer> GiftContainer;

  void ShowWindow(int stageId, std::span<const Ref<GiftOvletGift>> receivedGifts);
  void HideWindow();

 protected:
  void OnEnable() override;

 private:
  void Confirm();

  bool awaitsAnswer_ = false;
};

}  // namespace ovlet::GiftOvlet::ResultWindow
