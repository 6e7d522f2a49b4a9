/*
 * Keeps each request as a `Running` entry in the engine's `TweenPlayer`, where `Step` works out
 * from game time how far it has come. New tweens go through `Begin`, which first stops the
 * object's live tween of the same kind. Stopping merely marks an entry, and `Step` erases the
 * marked ones after its pass, so a completion callback may start and stop tweens. The `From` forms
 * call `Settle` first to find the true place at rest.
 */
#include "engine/Tween.h"

#include "engine/Engine.h"
#include "engine/Time.h"

namespace ovlet {
namespace {

enum class Channel { Position, PositionXY, Offset, Scale };

Tween::Kind KindOf(Channel channel) { return channel == Channel::Scale ? Tween::Kind::Scale : Tween::Kind::Move; }

Vec3 PositionOf(const Object& object, bool local) { return local ? object.LocalPosition() : object.Position(); }

}  // namespace

struct TweenPlayer::Running final : Job::Work {
  bool IsLive() const override { return !stopped && object; }

  void Apply(float progress) {
    // The end value is taken as it is, so rounding in `Lerp` cannot leave the object slightly off.
    const Vec3 value = progress == 1 ? to : Lerp(from, to, progress);
    if (channel == Channel::Scale) return object->SetScale(value.XY());

    const Vec3 current = PositionOf(*object, options.local);
    // `PositionXY` keeps the z of this moment, which other code may have changed. `Offset` adds
    // just what is new since the last call: with `to` at 10, progress 0.25 and then 0.5 adds 2.5
    // each time.
    const Vec3 position = channel == Channel::Position     ? value
                          : channel == Channel::PositionXY ? Vec3(value.XY(), current.z)
                                                           : current + (value - std::exchange(offsetSoFar, value));
    options.local ? object->SetLocalPosition(position) : object->SetPosition(position);
  }

  Ref<Object> object;
  Channel channel = Channel::Position;
  Vec3 from;
  Vec3 to;
  Vec3 offsetSoFar;
  // Set for the `From` forms, whose `to` is the place at rest; `Settle` looks for it.
  bool returnsToRest = false;
  TweenOptions options;
  double startedAt = Time::Now();
};

namespace {

using Running = TweenPlayer::Running;

auto& AllRunning() { return Engine::Current().tweens.running; }

template <class Matches>
void StopWhere(Matches matches) {
  for (const auto& tween : AllRunning()) {
    // Erasing here would shift the entries under a `Step` that is still walking the list.
    if (tween->IsLive() && matches(*tween->object, KindOf(tween->channel))) tween->stopped = true;
  }
}

/// Puts an object that a `From` tween is bringing back at its place at rest.
void Settle(const Object& object, Tween::Kind kind) {
  // Without this, a return begun again half way would take the current place for the rest. Coming
  // back from 5 to 0 and caught at 2, the object would end at 2.
  for (const auto& tween : AllRunning()) {
    const bool matches = tween->IsLive() && tween->object.Get() == &object && KindOf(tween->channel) == kind;
    if (matches && tween->returnsToRest) tween->Apply(1);
  }
}

Running& Begin(Object& object, Channel channel, Vec3 from, Vec3 to, TweenOptions options) {
  // Has to come before the new entry is added, or the new tween would be stopped as well.
  Tween::Stop(object, KindOf(channel));
  const auto& tween = AllRunning().emplace_back(std::make_shared<Running>());
  tween->object = object;
  tween->channel = channel;
  tween->from = from;
  tween->to = to;
  tween->options = std::move(options);
  if (tween->options.job) tween->options.job->Name(tween);
  // The entry lives on the heap, so this reference outlasts a reallocation of the list.
  return *tween;
}

void BeginReturn(Object& object, Channel channel, Vec2 from, Vec2 rest, TweenOptions options) {
  Running& tween = Begin(object, channel, Vec3(from), Vec3(rest), std::move(options));
  tween.returnsToRest = true;
  // Jumps to the start value at once instead of showing the place at rest until the next step.
  tween.Apply(0);
}

}  // namespace

void Tween::MoveTo(Object& object, Vec3 to, TweenOptions options) {
  const Vec3 from = PositionOf(object, options.local);
  Begin(object, Channel::Position, from, to, std::move(options));
}

void Tween::MoveToXY(Object& object, Vec2 to, TweenOptions options) {
  const Vec3 from = PositionOf(object, options.local);
  Begin(object, Channel::PositionXY, from, Vec3(to), std::move(options));
}

void Tween::MoveFrom(Object& object, Vec2 from, TweenOptions options) {
  Settle(object, Kind::Move);
  const Vec2 rest = PositionOf(object, options.local).XY();
  BeginReturn(object, Channel::PositionXY, from, rest, std::move(options));
}

void Tween::MoveBy(Object& object, Vec2 offset, TweenOptions options) {
  Begin(object, Channel::Offset, {}, Vec3(offset), std::move(options));
}

void Tween::ScaleTo(Object& object, Vec2 to, TweenOptions options) {
  Begin(object, Channel::Scale, Vec3(object.Scale()), Vec3(to), std::move(options));
}

void Tween::ScaleFrom(Object& object, Vec2 from, TweenOptions options) {
  Settle(object, Kind::Scale);
  BeginReturn(object, Channel::Scale, from, object.Scale(), std::move(options));
}

void Tween::Stop(const Object& object) {
  StopWhere([&](const Object& tweened, Kind) { return &tweened == &object; });
}

void Tween::Stop(const Object& object, Kind kind) {
  StopWhere([&](const Object& tweened, Kind its) { return &tweened == &object && its == kind; });
}

void Tween::StopTree(const Object& root) {
  StopWhere([&](const Object& tweened, Kind) { return tweened.IsWithin(root); });
}

void Tween::StopTree(const Object& root, Kind kind) {
  StopWhere([&](const Object& tweened, Kind its) { return tweened.IsWithin(root) && its == kind; });
}

void TweenPlayer::Step() {
  const double now = Time::Now();
  // The count is taken beforehand, so tweens added by a callback wait for the next step. Indexing
  // keeps working when such an addition reallocates the list.
  for (std::size_t i = 0, count = running.size(); i < count; ++i) {
    Running& tween = *running[i];
    if (!tween.IsLive()) continue;

    const TweenOptions& options = tween.options;
    const double elapsed = now - tween.startedAt;
    // A time of 0 or less ends even a looping tween here, which also keeps the division below away
    // from zero.
    if (options.time <= 0 || (options.loop == Loop::None && elapsed + Time::SLACK >= options.time)) {
      tween.Apply(1);
      tween.stopped = true;
      Guarded(options.onComplete);
      continue;
    }
    const double laps = elapsed / options.time;
    // After 1.5 laps `PingPong` gives 1 - |1.5 - 1| = 0.5 on its way back, and after 2 laps 0.
    // `Repeat` keeps the fraction, so 2.25 laps give 0.25.
    const double share = options.loop == Loop::PingPong ? 1 - std::abs(std::fmod(laps, 2) - 1) : std::fmod(laps, 1);
    tween.Apply(Eased(options.ease, static_cast<float>(share)));
  }
  std::erase_if(running, [](const auto& tween) { return !tween->IsLive(); });
}

}  // namespace ovlet
