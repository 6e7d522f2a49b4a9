#pragma once

#include <deque>
#include <vector>

#include "engine/Touchable.h"

namespace ovlet {

enum class Key { Back, Menu };

/// One finger in one step.
struct Gesture {
  int finger = 0;
  /// The object of the nearest collider under the finger; absent when there is none.
  Ref<Object> picked;
  Vec2 worldPoint;
  /// Movement since the last step, in screen pixels, y up.
  Vec2 delta;
};

/// Fingers and keys as the game hears of them.
struct Touch {
  /// A finger has come down.
  static Event<const Gesture&>& OnStart();
  /// Every step, for every finger that is down, the step of its start included.
  static Event<const Gesture&>& OnDown();
  static Event<const Gesture&>& OnUp();
};

struct Keys {
  /// True throughout the step in which the key went down.
  static bool WasPressed(Key key);
};

/// Queues what the platform reports, and turns it into gestures and button presses once a step.
class Input {
 public:
  Event<const Gesture&> onStart;
  Event<const Gesture&> onDown;
  Event<const Gesture&> onUp;

  void FingerDown(int finger, Vec2 worldPoint) { queue_.push_back({Report::Down, finger, worldPoint}); }
  void FingerMove(int finger, Vec2 worldPoint) { queue_.push_back({Report::Move, finger, worldPoint}); }
  void FingerUp(int finger) { queue_.push_back({Report::Up, finger, {}}); }
  void KeyDown(Key key) { queuedKeys_.push_back(key); }

  void Step();
  bool WasPressed(Key key) const { return pressedKey_ == key; }

  /// The nearest touchable collider at that point; at equal depth, the one later in the tree, as in drawing.
  BoxCollider* Pick(Vec2 worldPoint) const;

 private:
  struct Report {
    enum Kind { Down, Move, Up } kind;
    int finger;
    Vec2 point;
  };

  struct Finger {
    int id = 0;
    Vec2 point;
    Vec2 lastPoint;
    bool isNew = true;
    bool lifted = false;
    Ref<UIItem> held;
  };

  void TakeReports();
  void Dispatch(Finger& finger);
  void FollowHeldItem(Finger& finger);
  bool IsOver(const UIItem& item, Vec2 point) const;

  std::deque<Report> queue_;
  std::deque<Key> queuedKeys_;
  std::optional<Key> pressedKey_;
  std::vector<Finger> fingers_;
};

}  // namespace ovlet
