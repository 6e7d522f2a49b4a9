#pragma once

#include "tutorials/Lesson.h"

namespace ovlet {

class MissileGaugeBar;

/// The first press of the missile button: the gauge is explained, and the next press is a real shot. The game goes
/// on behind the dark screen, which is this lesson's barrier.
class Tutorial_Missile : public Lesson {
 public:
  static inline Ref<Tutorial_Missile> INSTANCE;

  Ref<Object> blackScreen;
  Ref<Object> visibleRoot;
  Ref<MissileGaugeBar> gaugeBar;
  /// Carries the last line, which must not take the touch as the speech box would.
  Ref<TextMesh> tutorialMessage;

  Tutorial_Missile() : Lesson("MISSILE", "missile_tutorial_completed") {}

  bool IsTutorialCompleted() const { return IsCompleted(); }
  bool CanPlay() const { return !IsTutorialCompleted(); }
  bool IsTutorialPlaying() const { return currStep() != 0; }
  void Play();
  void StopBlinkGaugeBar();

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  Object& Barrier() const override { return *blackScreen; }

  void Step1();
  void Step2();
  void Step3();
  void Finish() override;

  Routine BlinkGaugeBar();
  /// For everything drawn under `object`, shown or not.
  static void SetSortingLayerName(Object& object, Layer layer) { object.SetLayer(layer); }

  Ref<pvButton> missileBtn_;
  Job blink_;
};

}  // namespace ovlet
