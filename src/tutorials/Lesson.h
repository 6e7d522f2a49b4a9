#pragma once

#include <concepts>
#include <string>

#include "text/pvLang.h"
#include "uikit/pvTutorialFinger.h"
#include "uikit/pvTutorialMentBox.h"

namespace ovlet {

/// Base of the one-time lessons. A lesson is a chain of steps; each says a line, brings a control in front of the
/// barrier or waits for an event, and names the step that follows. Its screen asks whether it can play, and starts it.
class Lesson : public Component {
 public:
  Ref<pvTutorialMentBox> mentBox;
  /// Absent in a lesson that points at nothing.
  Ref<pvTutorialFinger> finger;

  /// 0 while the lesson is idle.
  int currStep() const { return currStep_; }

 protected:
  using enum TutorialDoctor::FaceType;
  using Arm = TutorialDoctor::ArmType;

  /// How far in front of the barrier a control in focus stands.
  static constexpr float JUST_IN_FRONT = 0.1f;
  static constexpr float WELL_IN_FRONT = 1;

  /// The line of step 3 is the text "TUTO_`keyWord`_3".
  Lesson(const char* keyWord, const char* completionKey) : keyWord_(keyWord), completionKey_(completionKey) {}

  /// Opens a step. Whatever the last one said or waited for ends here.
  void Step(int number);
  void Step(int number, TutorialDoctor::FaceType face, Arm arm = Arm::NORM);

  /// The step's line, with its placeholders filled.
  template <class... Args>
  std::string Line(const Args&... args) const {
    const std::string key = Format("TUTO_{0}_{1}", keyWord_, currStep_);
    return sizeof...(args) == 0 ? pvLang::Get(key) : pvLang::Format(key, args...);
  }
  /// Types the step's line into the speech box.
  template <class... Args>
  void Say(const Args&... args) {
    mentBox->Message = Line(args...);
    mentBox->Play();
  }

  /// Takes every touch but those on the speech box and on the control in focus.
  virtual Object& Barrier() const = 0;
  /// Makes `control` the one thing that answers, and points at it.
  template <std::derived_from<Component> Control>
  Control& Focus(Control& control, float lead) {
    BringForward(control.Owner(), lead);
    return control;
  }
  /// Puts the control in focus back, and the finger away.
  void LoseFocus();
  /// Points at `control`, and stays with it should it move: its window may still be springing open.
  void PointAt(Object& control);

  /// A step of this lesson, as a callback.
  template <std::derived_from<Lesson> Self, class... Args>
  auto Bind(void (Self::*step)(Args...)) {
    return [self = static_cast<Self*>(this), step](Args... args) { (self->*step)(args...); };
  }
  /// Goes on with the step `next` when the player has closed the speech box.
  void OnceRead(auto next) { mentBox->OnClose = Bind(next); }
  /// The same when `event` is raised, after the listeners that the screen has on it.
  void Once(auto& event, auto next) { waiting_ = event.Add(*this, Bind(next)); }

  bool IsCompleted() const;
  void MarkCompleted();
  /// Ends the last step and takes the barrier down.
  void Close();
  /// Also runs when the control that is pointed at has gone out of sight, so that no lesson waits for ever.
  virtual void Finish() = 0;

  void OnCreate() override { Barrier().Hide(); }
  void OnUpdate() override;

 private:
  void BringForward(Object& control, float lead);

  const char* keyWord_;
  const char* completionKey_;
  int currStep_ = 0;
  Connection waiting_;
  Ref<Object> focused_;
  /// The local z to go back to. The control may be moved sideways meanwhile, so no more is kept.
  float focusedHomeZ_ = 0;
  Ref<Object> pointedAt_;
  Vec3 fingerOffset_;
};

}  // namespace ovlet
