#pragma once

#include "hub/collection/MonsterScene.h"
#include "uikit/pvAnimMovePoolManager.h"

namespace ovlet {

/// The monster view's feed button: gold buys a meal, which fills a third of the stomach and gives one point of
/// experience. It stands outside the view's root, so that closing the view never cuts a meal short.
class FoodController : public Component {
 public:
  static inline Ref<FoodController> Instance;

  Event<> OnEatFoodComplete;
  Ref<pvButton> foodBtn;
  Ref<Sprite> foodBtnImg;
  Ref<TextMesh> foodPriceLabel;
  Ref<pvAnimMovePoolManager> payAnimation;
  Ref<pvAnimMovePoolManager> feedAnimation;
  Ref<pvAnimMovePoolManager> expAnimation;

  const MonsterPtr& CurrMon() const { return MonsterScene::Instance->CurrMon(); }

  void Setup() {}
  void RefreshFoodButton();

 protected:
  void OnCreate() override { Instance = this; }
  void OnEnable() override { Listen(foodBtn->OnButtonClick, &FoodController::OnFoodClick); }

 private:
  void OnFoodClick();
  Routine FeedProcess(MonsterPtr mon);
  void ServeMeal(const Monster& mon, int price);
  void ShowGrowth(const MonsterPtr& mon);
};

}  // namespace ovlet
