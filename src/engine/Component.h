#pragma once

#include <cstdint>
#include <vector>

#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace ovlet {

class Object;

/// A piece of behaviour on an `Object`. Its public fields are set while its screen or template is
/// built; its handlers run afterwards.
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  Object& Owner() const { return *owner_; }

  /// Runs `routine` at once, up to its first wait. It ends when the object is hidden or destroyed,
  /// and does not begin on a hidden object.
  void Start(Routine routine);
  void Start(Routine routine, Job& job);
  /// Ends every routine that `Start` began on this component.
  void StopRoutines() { ++routineEpoch_; }

  /// Like `Start`, but on the screen's scheduler: the routine goes on while the object is hidden.
  void StartOnScreen(Routine routine);
  void StartOnScreen(Routine routine, Job& job);

  /// Runs `call` after `seconds` of game time, unless the component is destroyed first.
  void Invoke(float seconds, Callback call);
  void Invoke(float seconds, Callback call, Job& job);

 protected:
  /// Once, when the whole screen or template stands, whether the object is shown or not.
  virtual void OnCreate() {}
  /// Whenever the object becomes shown, by its own flag or by a parent's.
  virtual void OnEnable() {}
  /// Once, before the first `OnUpdate`.
  virtual void OnStart() {}
  /// Every step while shown. A component that does not override it drops out of the loop.
  virtual void OnUpdate() { wantsUpdate_ = false; }
  virtual void OnDisable() {}
  /// Whatever is destroyed together with this component can still be reached here.
  virtual void OnDestroy() {}
  /// When the application quits, before the screen is unloaded.
  virtual void OnQuit() {}

  /// Listens until this component is next disabled, so it belongs in `OnEnable`. `call` takes the
  /// event's arguments, or none.
  template <class... Args, class Call>
  void Listen(Event<Args...>& event, Call call) {
    whileEnabled_.push_back(event.Add(*this, std::move(call)));
  }

  /// The same for a method: `Listen(okBtn->OnClick, &NoticeBox::Hide)`.
  template <class... Args, class Self, class... Params>
  void Listen(Event<Args...>& event, void (Self::*method)(Params...)) {
    Listen(event, [self = static_cast<Self*>(this), method](Params... params) { (self->*method)(params...); });
  }

 private:
  friend class Object;
  friend class Scheduler;
  friend class World;

  /// Raises `OnEnable` or `OnDisable` when the object's state asks for it.
  void SyncEnabled();
  void StopListening();

  Object* owner_ = nullptr;
  std::vector<Connection> whileEnabled_;
  std::uint64_t buildOrder_ = 0;
  unsigned routineEpoch_ = 0;
  bool awake_ = false;
  bool enabled_ = false;
  bool started_ = false;
  bool wantsUpdate_ = true;
};

}  // namespace ovlet
