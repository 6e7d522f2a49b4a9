#pragma once

#include "tutorials/Lesson.h"

namespace ovlet {

/// The shopkeeper's present of a first item, which leads to the item box. It is made from its template on a screen
/// where it can play, and usually ends with that screen.
class Tutorial_ItemGift : public Lesson {
 public:
  static constexpr const char* TUTO_RES_NAME = "Tutorial/Tutorial_ItemGift";

  static inline Ref<Tutorial_ItemGift> INSTANCE;

  static bool CanPlay();
  static Tutorial_ItemGift& InstantiateTutorial();
  /// Makes the lesson for a screen with that item-box button, if it can play and is not there yet. False if it cannot.
  static bool Prepare(pvButton& itemBoxBtn);

  static bool Read_IsTutorialCompleted();
  static void Write_IsTutorialCompleted(bool isCompleted);

  /// Raised only on a screen without an item-box button.
  Event<> OnTutorialCompleted;
  /// The setting in which the gift is shown.
  Ref<Object> step2_VisibleRoot;
  Ref<TextMesh> giftItemNameLabel;
  /// Optional.
  Ref<pvButton> myItemSceneBtn;

  Tutorial_ItemGift() : Lesson("ITEM_GIFT", COMPLETION_KEY) {}

  void Play();

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  Object& Barrier() const override;

  void Step1();
  void Step2();
  Routine WaitAndStep3();
  void Step3();
  void Finish() override;

  static constexpr const char* COMPLETION_KEY = "is_item_gift_tutorial_completed";

  /// Only on the egg screen.
  Ref<pvButton> tutoStartBtn_;
  Ref<Object> giftItemImg_;
};

}  // namespace ovlet
