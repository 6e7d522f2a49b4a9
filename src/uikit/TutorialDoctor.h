#pragma once

#include <vector>

#include "engine/Object.h"

namespace ovlet {

/// The doctor who gives the lessons: shows one of the faces and one of the arms.
class TutorialDoctor : public Component {
 public:
  enum class FaceType { NORM, SMILE, CLOSE_EYE, NERVOUS, SURPRISED };
  enum class ArmType { NORM, GRAB_GLASS };

  /// In the order of the enumerations.
  std::vector<Ref<Object>> faces;
  std::vector<Ref<Object>> arms;

  FaceType Face() const { return currFace_; }
  void SetFace(FaceType face);
  ArmType Arm() const { return currArm_; }
  void SetArm(ArmType arm);

 protected:
  void OnCreate() override;

 private:
  FaceType currFace_ = FaceType::NORM;
  ArmType currArm_ = ArmType::NORM;
};

}  // namespace ovlet
