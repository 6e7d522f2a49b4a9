#pragma once

#include <memory>
#include <vector>

#include "engine/Ease.h"
#include "engine/Object.h"

namespace ovlet {

enum class Loop { None, Repeat, PingPong };

struct TweenOptions {
  float time = 1;
  Ease ease = Ease::OutExpo;
  Loop loop = Loop::None;
  /// Positions are relative to the parent instead of the world.
  bool local = false;
  /// Runs at the end, unless the tween loops or is stopped.
  Callback onComplete{};
  /// Names the tween, to stop it by.
  Job* job = nullptr;
};

/// Moves and scales objects over time. An object has one move and one scale tween at most: a new one
/// takes over. Tweens run on while their object is hidden, and end with it.
///
/// The `From` forms jump to the given value and come back. Begun again half way, they still come back
/// to the object's place at rest.
struct Tween {
  enum class Kind { Move, Scale };

  static void MoveTo(Object& object, Vec3 to, TweenOptions options);
  /// Leaves z alone.
  static void MoveToXY(Object& object, Vec2 to, TweenOptions options);
  static void MoveFrom(Object& object, Vec2 from, TweenOptions options);
  /// Adds to whatever else moves the object meanwhile.
  static void MoveBy(Object& object, Vec2 offset, TweenOptions options);
  static void ScaleTo(Object& object, Vec2 to, TweenOptions options);
  static void ScaleFrom(Object& object, Vec2 from, TweenOptions options);

  /// The object stays as the stop finds it.
  static void Stop(const Object& object);
  static void Stop(const Object& object, Kind kind);
  /// The same for the object and its descendants.
  static void StopTree(const Object& root);
  static void StopTree(const Object& root, Kind kind);
};

/// The engine's side of `Tween`.
class TweenPlayer {
 public:
  struct Running;

  std::vector<std::shared_ptr<Running>> running;

  void Step();
};

}  // namespace ovlet
