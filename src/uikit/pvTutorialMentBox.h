#pragma once

#include <string>

#include "uikit/TutorialDoctor.h"
#include "uikit/pvButton.h"
#include "uikit/pvTypewriter.h"

namespace ovlet {

/// The doctor's speech box: types `Message`, then waits for a tap anywhere on the screen. It starts hidden.
class pvTutorialMentBox : public Component {
 public:
  /// The top of the arrow's bobbing, in its parent.
  static constexpr Vec3 ARROW_TOP{2.89f, -0.66f, -0.01f};

  Ref<Object> rootWindow;
  /// The bubble, with the doctor and the text.
  Ref<Object> box;
  /// Covers the whole screen.
  Ref<pvButton> screenBtn;
  Ref<TutorialDoctor> doctor;
  Ref<pvTypewriter> msgTypewriter;
  Ref<Object> msgArrow;

  /// What the next `Play` types.
  std::string Message;
  /// Runs each time the player has closed the box.
  Callback OnClose;

  /// Of the bubble, which always stands just in front of the screen button: a given z is ignored.
  Vec3 LocalPosition() const { return box->LocalPosition(); }
  void SetLocalPosition(Vec3 position) { box->SetLocalPosition({position.x, position.y, -0.01f}); }
  /// The world z of the whole speech box.
  float PositionZ() const { return Owner().Position().z; }
  void SetPositionZ(float z);

  TutorialDoctor::FaceType DoctorFace() const { return doctor->Face(); }
  void SetDoctorFace(TutorialDoctor::FaceType face) { doctor->SetFace(face); }
  TutorialDoctor::ArmType DoctorArm() const { return doctor->Arm(); }
  void SetDoctorArm(TutorialDoctor::ArmType arm) { doctor->SetArm(arm); }

  void Play();
  /// Without calling `OnClose`.
  void Hide() { rootWindow->Hide(); }

 protected:
  void OnCreate() override { Hide(); }
  void OnEnable() override;

 private:
  void OnTypewriteComplete();
  void OnTouchScreen();
  Routine PlayArrowFloat();

  bool isTypewriteCompleted_ = false;
  Job arrowFloat_;
};

}  // namespace ovlet
