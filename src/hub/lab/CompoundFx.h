#pragma once

#include "engine/Sprite.h"

// A compound may begin while another still plays. Each keeps its own time, and an effect stays in view until
// the last of them is through with it.
namespace ovlet {

/// The scientist hammers away at a missile.
class CompoundFx : public Component {
 public:
  static constexpr const char* COMPOUND_SOUND = "compound";
  static constexpr int NPC_ANIM_COUNT = 3;
  static constexpr float NPC_ANIM_DELAY = 0.3f;
  static constexpr float NPC_ANIM_LAST_DELAY = 0.2f;

  static inline Ref<CompoundFx> INSTANCE;

  Ref<Object> compoundFxRoot;
  /// The hammer raised, and the hammer struck.
  Ref<Sprite> npcImage1;
  Ref<Sprite> npcImage2;

  void Play(Callback onComplete) { Start(PlayRoutine(std::move(onComplete))); }

 protected:
  void OnCreate() override;

 private:
  enum class Pose { Raised, Struck };

  Routine PlayRoutine(Callback onComplete);
  void ShowPose(Pose pose);

  int playing_ = 0;
};

/// Shows the finished nuclear missile off.
class CompoundSuccessFx : public Component {
 public:
  static constexpr const char* TADA_SOUND = "tada";
  static constexpr float ANIM_TIME = 1.3f;

  static inline Ref<CompoundSuccessFx> INSTANCE;

  Ref<Object> visibleRoot;
  Ref<Sprite> itemImage;

  void Play(Callback onComplete) { Start(PlayRoutine(std::move(onComplete))); }

 protected:
  void OnCreate() override;

 private:
  Routine PlayRoutine(Callback onComplete);

  int playing_ = 0;
};

}  // namespace ovlet
