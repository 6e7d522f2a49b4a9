#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace ovlet {

/// `co_await Seconds(0.5f)` waits in game time, counted from the moment the routine's previous wait
/// fell due, so a run of short waits keeps its pace.
struct Seconds {
  explicit constexpr Seconds(float seconds) : value(seconds) {}
  float value;
};

/// `co_await NextStep()` waits for one step.
constexpr Seconds NextStep() { return Seconds(0); }

/// Timed behaviour as a coroutine. A routine does nothing until `Component::Start` runs it or another
/// routine awaits it. Parameters go by value, and a capturing lambda is never a coroutine.
class [[nodiscard]] Routine {
 public:
  /// Where a chain of awaiting routines stands: who goes on next, and after how long.
  struct Cursor {
    std::coroutine_handle<> next;
    float wait = 0;
  };

  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    Cursor* cursor = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;

    struct BackToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle done) noexcept { return done.promise().caller; }
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    BackToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(Seconds wait) {
      *cursor = {Handle::from_promise(*this), wait.value};
      return {};
    }

    struct Nested : std::suspend_always {
      Handle inner;
      Handle await_suspend(Handle outer) {
        inner.promise().cursor = outer.promise().cursor;
        inner.promise().caller = outer;
        return inner;
      }
      void await_resume() {
        if (inner.promise().error) std::rethrow_exception(inner.promise().error);
      }
    };
    Nested await_transform(Routine&& inner) { return {{}, inner.handle_}; }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  /// Runs up to the next wait, which it leaves in `cursor`. False once the routine has ended.
  bool Resume(Cursor& cursor) {
    handle_.promise().cursor = &cursor;
    (cursor.next ? cursor.next : handle_).resume();
    if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    return !handle_.done();
  }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// Names some running work, so that it can be stopped: keep one as a field and pass it along with a
/// routine, a delayed call or a tween. It may name several at once.
class Job {
 public:
  struct Work {
    virtual ~Work() = default;
    virtual bool IsLive() const { return !stopped; }
    bool stopped = false;
  };

  void Stop() {
    for (const auto& named : std::exchange(works_, {})) {
      if (const auto work = named.lock()) work->stopped = true;
    }
  }

  bool IsRunning() const {
    for (const auto& named : works_) {
      if (const auto work = named.lock(); work && work->IsLive()) return true;
    }
    return false;
  }

  void Name(std::weak_ptr<Work> work) {
    std::erase_if(works_, [](const auto& named) { return named.expired(); });
    works_.push_back(std::move(work));
  }

 private:
  std::vector<std::weak_ptr<Work>> works_;
};

}  // namespace ovlet
