#pragma once

#include <cstddef>
#include <cstdint>

namespace ovlet {

/// Base of whatever a `Ref` can point at: it holds a numbered slot for as long as it lives.
class Tracked {
 public:
  struct Id {
    std::uint32_t index = 0;
    /// 0 is never handed out, so a default `Id` finds nothing.
    std::uint32_t generation = 0;
  };

  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  Id TrackingId() const { return id_; }

  static Tracked* Find(Id id);
  /// Like `Find`, but what is gone is an error.
  static Tracked& Require(Id id);
  /// How many objects and components have been made so far; tells whether some stretch of play makes any.
  static std::uint64_t MadeCount();

 protected:
  Tracked();
  ~Tracked();

 private:
  Id id_;
};

/// How an object or a component is held beyond a call: it reads as absent once its target is gone.
/// Going through an absent one throws, which ends the handler instead of corrupting memory.
///
/// A scene's singleton is a `static inline Ref<T>` that the component sets in `OnCreate`.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : id_(target.TrackingId()) {}
  Ref(T* target) : id_(target ? target->TrackingId() : Tracked::Id{}) {}

  T* Get() const { return static_cast<T*>(Tracked::Find(id_)); }
  T& operator*() const { return static_cast<T&>(Tracked::Require(id_)); }
  T* operator->() const { return &**this; }
  explicit operator bool() const { return Tracked::Find(id_) != nullptr; }

  /// Also compares with a target: `if (yesBtn == clicked)`. All absent references are equal.
  friend bool operator==(const Ref& a, const Ref& b) { return Tracked::Find(a.id_) == Tracked::Find(b.id_); }

 private:
  Tracked::Id id_;
};

}  // namespace ovlet
