#pragma once

#include "engine/Resources.h"
#include "side_games/GiftSlotView.h"
#include "side_games/bomb_gold_game/Config.h"
#include "uikit/pvAlignContainer.h"
#include "uikit/pvButton.h"

namespace ovlet::BombGoldGame {

/// One kind of gift that was caught, or all the gold under the gold coin's id.
class ResultWindow_GiftSlot : public GiftSlotView {
 public:
  static constexpr const char* RES_NAME = "BombGoldGame/ResultWindow_GiftSlot";

  static ResultWindow_GiftSlot& InstantiateGiftSlot(int itemId, int count);
};

/// Lists what the bomb game has paid. It is not in the window list, so Back leaves it alone.
class ResultWindow : public Component {
 public:
  static constexpr const char* RES_NAME = "BombGoldGame/ResultWindow";

  static ResultWindow& InstantiateResultWindow() { return Resources::Instantiate<ResultWindow>(RES_NAME); }

  Event<> OnOkButtonClickEvent;
  Ref<Object> visibleRoot;
  Ref<TextMesh> buffGiveCountLabel;
  Ref<TextMesh> buffInfoLabel;
  Ref<pvButton> okButton;
  Ref<pvAlignContainer> giftContainer;

  /// `resultTable` holds how many of each item were caught.
  void ShowWindow(const Config::Table& resultTable, int stageId);
  void HideWindow();

 protected:
  void OnEnable() override { Listen(okButton->OnClick, &ResultWindow::OnOkButtonClick); }

 private:
  ResultWindow_GiftSlot& AddSlot(int itemId, int count);
  void OnOkButtonClick();
};

}  // namespace ovlet::BombGoldGame
