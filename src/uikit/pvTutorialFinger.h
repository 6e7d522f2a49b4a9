#pragma once

#include "engine/Object.h"

namespace ovlet {

/// The finger that shows where to tap or rub. It starts hidden, and its object needs a renderer. Each
/// animation takes over from the one before.
class pvTutorialFinger : public Component {
 public:
  void Hide() { Owner().Hide(); }

  /// Shows the finger up and to the right of `target`, in front of it, rocking between 60 and 90 degrees.
  void PlayClick(const Object& target);
  /// The same at exactly that world position.
  void PlayClick(Vec3 position);
  void StopClick() { click_.Stop(); }

  /// Shows the finger, upright, sliding to and fro between two world points.
  void PlayRub(Vec2 from, Vec2 to);
  void StopRub();

  /// Bobs, upright, just below a world point. The caller shows the finger first.
  void PlayFloat(Vec2 pos);
  void StopFloat() { float_.Stop(); }

 protected:
  void OnCreate() override;

 private:
  void StopAnimations();
  Routine PlayClickRoutine(Vec3 position);
  Routine PlayFloatRoutine(Vec2 pos);

  Vec2 size_;
  Job click_;
  Job float_;
};

}  // namespace ovlet
