#include "headless/HeadlessGame.h"

#include <algorithm>

#include "engine/Time.h"
#include "platform/FrameRenderer.h"
#include "platform/SoftwarePainter.h"

namespace ovlet {
namespace {

constexpr int STEPS_PER_GESTURE = 3;

// Rounds up to whole steps. The slack keeps a rounding error from adding one: a product of
// 3.0000001 should give 3, not 4.
int StepsIn(double seconds) { return static_cast<int>(std::ceil((seconds - Time::SLACK) * Time::STEPS_PER_SECOND)); }

}  // namespace

DateTime ScriptedDevice::Now() const {
  // Multiplies before the integer division to keep the fraction of a second: at 60 steps a second,
  // step 90 is 1500 ms.
  return start + std::chrono::milliseconds(Engine::Current().StepCount() * 1000 / Time::STEPS_PER_SECOND);
}

int RecordingAudio::CountOf(std::string_view name) const {
  return static_cast<int>(std::ranges::count(started, name, &Started::name));
}

bool RecordingAudio::Load(std::string_view path) { return std::filesystem::exists(assets_.ClipFile(path)); }

void RecordingAudio::PlayMusic(std::string_view path, bool loop) {
  Note(path, musicVolume, true);
  // Note has just put this clip at the back of the record, so its bare name is there to copy.
  music = started.back().name;
  musicLoops = loop;
}

void RecordingAudio::Note(std::string_view path, float volume, bool isMusic) {
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path becomes the name.
  Started clip{std::string(path.substr(path.rfind('/') + 1)), volume, isMusic};
  // Hours of knocking must not fill the memory, nor push a rarer clip out of the record.
  constexpr std::size_t LONG_RECORD = 4096;
  if (started.size() >= LONG_RECORD) {
    // Only earlier entries of the same name go, so CountOf starts again at 1 for that clip while
    // the others keep their counts.
    std::erase_if(started, [&](const Started& earlier) { return earlier.name == clip.name; });
  }
  started.push_back(std::move(clip));
}

void MemoryStorage::Commit(std::span<const Change> changes) {
  ++commitCount;
  for (const auto& [key, value] : changes) {
    if (value) {
      saved[std::string(key)] = *value;
    } else {
      saved.erase(std::string(key));
    }
  }
}

std::uint32_t ScriptedDice::NextBits() {
  // Forced values are used up first, in the order given, and do not advance the seeded sequence.
  if (forced_.empty()) return seeded_.NextBits();
  const std::uint32_t bits = forced_.front();
  forced_.pop_front();
  return bits;
}

HeadlessGame::HeadlessGame(PreferenceStorage& storage, std::uint32_t seed) : preferences(storage), dice(seed) {}

HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::Step(int count) {
  for (int i = 0; i < count; ++i) {
    engine.Step();
    afterStep();
  }
}

void HeadlessGame::Wait(double seconds) { Step(StepsIn(seconds)); }

void HeadlessGame::Tap(Vec2 at, int finger) {
  engine.input.FingerDown(finger, at);
  Step(STEPS_PER_GESTURE);
  engine.input.FingerUp(finger);
  Step(STEPS_PER_GESTURE);
}

void HeadlessGame::Rub(Vec2 at, double seconds, int finger) {
  constexpr float STRIDE = 0.15f;
  constexpr int STRIDES[] = {1, 2, 3, 2, 1, 0, -1, -2, -3, -2, -1, 0};
  engine.input.FingerDown(finger, at);
  Step();
  // One step fewer, because the step after the press counts towards the time. The strides swing
  // from 0.45 right to 0.45 left and back in twelve steps.
  for (int i = 0, count = StepsIn(seconds) - 1; i < count; ++i) {
    engine.input.FingerMove(finger, at + Vec2{STRIDE * static_cast<float>(STRIDES[i % std::size(STRIDES)]), 0});
    Step();
  }
  engine.input.FingerUp(finger);
  Step();
}

void HeadlessGame::Drag(Vec2 from, Vec2 to, double seconds, int finger) {
  engine.input.FingerDown(finger, from);
  Step();
  // Starting at 1 makes the last move land exactly on `to`; even a drag of no duration makes one
  // move.
  for (int i = 1, count = std::max(1, StepsIn(seconds)); i <= count; ++i) {
    engine.input.FingerMove(finger, Lerp(from, to, static_cast<float>(i) / static_cast<float>(count)));
    Step();
  }
  engine.input.FingerUp(finger);
  Step(STEPS_PER_GESTURE);
}

void HeadlessGame::Press(Key key) {
  engine.input.KeyDown(key);
  Step(STEPS_PER_GESTURE);
}

void HeadlessGame::SaveScreenshot(const std::filesystem::path& file, int width, int height) {
  DrawList list;
  engine.Draw(list);
  SoftwarePainter painter;
  FrameRenderer(assets, painter).Render(list, width, height);
  painter.Canvas().SavePng(file);
}

}  // namespace ovlet
