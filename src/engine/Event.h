#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Log.h"
#include "engine/Ref.h"

namespace ovlet {

/// One stored callback. Calling an empty one does nothing, and it may replace or clear itself
/// while it runs.
template <class... Args>
class Action {
 public:
  Action() = default;
  Action(std::nullptr_t) {}
  template <class Call>
  requires(!std::same_as<Call, Action> && std::invocable<Call&, Args...>) Action(Call call)
      : call_(std::make_shared<std::function<void(Args...)>>(std::move(call))) {}

  void operator()(Args... args) const {
    if (const auto running = call_) (*running)(args...);
  }
  explicit operator bool() const { return call_ != nullptr; }

 private:
  std::shared_ptr<std::function<void(Args...)>> call_;
};

using Callback = Action<>;

/// One listener's place on an event. Dropping it leaves the listener attached.
class Connection {
 public:
  struct State {
    Tracked::Id owner;
    bool attached = true;

    bool IsLive() const { return attached && Tracked::Find(owner); }
  };

  Connection() = default;
  explicit Connection(std::weak_ptr<State> state) : state_(std::move(state)) {}

  void Disconnect() {
    if (const auto state = state_.lock()) state->attached = false;
  }

 private:
  std::weak_ptr<State> state_;
};

/// Listeners run in the order they were added. One added during a raise waits for the next raise;
/// one whose owner is gone is skipped. Components mostly join through `Component::Listen`.
template <class... Args>
class Event {
 public:
  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  /// Listens for as long as `owner` lives. `call` takes the event's arguments, or none.
  template <class Call>
  Connection Add(const Tracked& owner, Call call) {
    if (raiseDepth_ == 0) std::erase_if(listeners_, [](const auto& listener) { return !listener->IsLive(); });
    auto& listener = listeners_.emplace_back(std::make_shared<Listener>());
    listener->owner = owner.TrackingId();
    if constexpr (std::invocable<Call&, Args...>) {
      listener->call = std::move(call);
    } else {
      listener->call = [bare = std::move(call)](Args...) mutable { bare(); };
    }
    return Connection(listener);
  }

  void operator()(Args... args) {
    ++raiseDepth_;
    for (std::size_t i = 0, count = listeners_.size(); i < count; ++i) {
      Listener& listener = *listeners_[i];
      if (listener.IsLive()) Guarded([&] { listener.call(args...); });
    }
    --raiseDepth_;
  }

  bool HasListeners() const {
    for (const auto& listener : listeners_) {
      if (listener->IsLive()) return true;
    }
    return false;
  }

 private:
  struct Listener : Connection::State {
    std::function<void(Args...)> call;
  };

  std::vector<std::shared_ptr<Listener>> listeners_;
  int raiseDepth_ = 0;
};

}  // namespace ovlet
