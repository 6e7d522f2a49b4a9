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
  /// Takes every touch but those on the speech box and on the control in focus.
  Ref<Object> touchBarrier;

  /// 0 while the lesson is idle.
  int currStep() const { return currStep_; }
  bool IsTutorialCompleted() const;

 protected:
  using enum TutorialDoctor::FaceType;
  using Arm = TutorialDoctor::ArmType;

  /// How far in front of the barrier a control in focus stands.
  static constexpr float JUST_IN_FRONT = 0.1f;
  static constexpr float WELL_IN_FRONT = 1;

  /// The step that follows, as any method of the lesson.
  struct Next {
    template <std::derived_from<Lesson> Self>
    Next(void (Self::*step)()) : method(static_cast<void (Lesson::*)()>(step)) {}

    void (Lesson::*method)();
  };

  /// The line of step 3 is the text "TUTO_`keyWord`_3".
  Lesson(const char* keyWord, const char* completionKey) : keyWord_(keyWord), completionKey_(completionKey) {}

  /// Opens a step. Whatever the last one said, pointed at or waited for ends here.
  void Step(int number);
  void Step(int number, TutorialDoctor::FaceType face, Arm arm = Arm::NORM);

  /// The step's line, with its placeholders filled.
  template <class... Args>
  std::string Line(const Args&... args) const {
    return pvLang::Format(Format("TUTO_{0}_{1}", keyWord_, currStep_), args...);
  }
  /// Types the step's line into the speech box.
  template <class... Args>
  void Say(const Args&... args) {
    mentBox->Message = Line(args...);
    mentBox->Play();
  }

  /// Makes `control` the one thing that answers, and points at it.
  void Focus(Object& control, float lead);
  /// The same for a button, whose click leads on.
  void FocusUntilClicked(pvButton& button, float lead, Next next);
  /// Points at `control`, and stays with it should it move: its window may still be springing open.
  void PointAt(Object& control);

  /// Goes on when the player has closed the speech box.
  void OnceRead(Next next) { mentBox->OnClose = Bind(next); }
  /// Goes on when `event` is raised, after the listeners that the screen has on it.
  template <class... Args>
  void Once(Event<Args...>& event, Next next) {
    waiting_ = event.Add(*this, Bind(next));
  }
  Callback Bind(Next next) {
    return [this, next] { (this->*next.method)(); };
  }

  void MarkCompleted();
  /// Ends the last step and takes the barrier down.
  void Close();
  /// Also runs when the control that is pointed at has gone out of sight, so that no lesson waits for ever.
  virtual void Finish() = 0;

  void OnCreate() override;
  void OnUpdate() override;

 private:
  void LoseFocus();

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
