#pragma once

#include <deque>

#include "engine/Resources.h"

namespace ovlet {

/// What a pool does with the object of a clone that waits its turn.
enum class WhenIdle {
  LeftAsItIs,
  /// Hidden when it is made or given back, and shown when it is taken.
  Hidden,
};

/// Clones of an effect, made up front and handed out first in, first out, so that playing one creates
/// nothing. The clones belong to the loaded screen.
template <class T>
class EffectPool {
 public:
  EffectPool() = default;
  explicit EffectPool(WhenIdle whenIdle) : hidesIdle_(whenIdle == WhenIdle::Hidden) {}

  /// Starts afresh with `count` clones, each put under `parent`, if any, and passed to `setUp`.
  void Fill(const Template<T>& source, int count, Object* parent = nullptr, const Action<T&>& setUp = {}) {
    idle_.clear();
    for (int i = 0; i < count; ++i) {
      T& clone = source.Clone();
      if (parent) clone.Owner().SetParent(*parent);
      setUp(clone);
      GiveBack(clone);
    }
  }

  /// The clone that `Take` would give, or null.
  T* Peek() const { return idle_.empty() ? nullptr : idle_.front().Get(); }

  /// Null when all are in use: the effect is then left out.
  T* Take() {
    T* clone = Peek();
    if (!idle_.empty()) idle_.pop_front();
    if (clone && hidesIdle_) clone->Owner().Show();
    return clone;
  }

  void GiveBack(T& clone) {
    if (hidesIdle_) clone.Owner().Hide();
    idle_.emplace_back(clone);
  }

  /// `holder` is the component that this pool is a field of. The clone comes back even if that is hidden meanwhile.
  void GiveBackAfter(Component& holder, float seconds, T& clone) {
    holder.Invoke(seconds, [this, lent = Ref<T>(clone)] {
      if (lent) GiveBack(*lent);
    });
  }

 private:
  std::deque<Ref<T>> idle_;
  bool hidesIdle_ = false;
};

}  // namespace ovlet
