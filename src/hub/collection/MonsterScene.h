#pragma once

#include "engine/Controls.h"
#include "hub/collection/MonSlot.h"
#include "uikit/pvFlyToast.h"
#include "uikit/pvTypewriter.h"

namespace ovlet {

/// The collection's view of one monster at home in its stage: its level and stomach, its two forms, its
/// greeting, and the sale of its duplicates. Feeding, digestion and evolution have controllers of their own.
class MonsterScene : public Component {
 public:
  static constexpr const char* SELL_SOUND = "sell";
  static constexpr Vec3 PICTURE_POSITION{0, -0.52f, 0};

  static inline Ref<MonsterScene> Instance;
  /// The feedings and potions under way. While there is one, no other begins and the arrows rest.
  static inline int currentAnimationJobCount = 0;

  Ref<Object> uiRoot;
  Ref<TextMesh> nameTxt;
  Ref<Object> progressBarRoot;
  Ref<Object> touchPowerHelpMsg;
  Ref<TextMesh> levelTxt;
  Ref<ProgressBar> expBar;
  Ref<TextMesh> expBarValue;
  /// Takes the place of the care buttons once the monster is fully grown.
  Ref<Object> maxLevelDeco;
  /// Surrounds an evolved form.
  Ref<Object> evoDeco;
  Ref<Object> hungerBarRoot;
  Ref<ProgressBar> hungerBar;
  Ref<TextMesh> hungerBarValue;
  Ref<MonSlot> normMonSlot;
  Ref<MonSlot> evoMonSlot;
  Ref<pvTypewriter> greetTypewriter;
  Ref<pvButton> sellBtn;
  Ref<TextMesh> sellBtnPriceLabel;
  Ref<Object> sellBtnMonCntContainer;
  Ref<TextMesh> sellBtnMonCnt;
  Ref<pvFlyToast> sellFlyToast;
  Ref<pvButton> exitBtn;

  /// The monster shown last; null before the first.
  const MonsterPtr& CurrMon() const { return currMon_; }
  bool IsShowing(const MonsterPtr& mon) const { return uiRoot->IsShown() && currMon_ == mon; }
  /// Only a normal form below the top level eats and digests.
  bool IsGrowing() const { return !currMon_->IsEvoMonster() && !currMon_->IsMaxLevel(); }

  void Setup();
  void Show(MonsterPtr mon);
  void Hide();
  void ReturnToStagePage();
  /// The monster gives a little bounce.
  void BouncePicture();

  void RefreshExpBar();
  void RefreshHungerBar();
  void RefreshMonSlots();
  void RefreshSellBtn();

 protected:
  void OnCreate() override { Instance = this; }
  void OnEnable() override;
  void OnStart() override;
  void OnDestroy() override { ReleasePicture(); }

 private:
  void ShowPicture();
  void ReleasePicture();
  void OnFormSlotClick(MonsterPtr form);
  void OnSellClick();

  Ref<Object> currMonImg_;
  MonsterPtr currMon_;
  Job floating_;
};

}  // namespace ovlet
