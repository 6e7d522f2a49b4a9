/*
 * Plays the two timed effects of a compound, the hammering and the showing-off, as coroutines that
 * call back when they end. Each run counts itself in `playing_` on the way in and out, so
 * overlapping runs share one visible root.
 */
#include "hub/lab/CompoundFx.h"

#include "uikit/pvAudioPlayer.h"

namespace ovlet {

void CompoundFx::OnCreate() {
  INSTANCE = this;
  compoundFxRoot->Hide();
  pvAudioPlayer::instance().Load(COMPOUND_SOUND);
}

Routine CompoundFx::PlayRoutine(Callback onComplete) {
  ++playing_;
  compoundFxRoot->Show();
  // Three blows of 0.3 s raised and 0.3 s struck, then 0.2 s raised, make 2 seconds in all.
  for (int blow = 0; blow < NPC_ANIM_COUNT; ++blow) {
    ShowPose(Pose::Raised);
    co_await Seconds(NPC_ANIM_DELAY);
    pvAudioPlayer::instance().Play(COMPOUND_SOUND);
    ShowPose(Pose::Struck);
    co_await Seconds(NPC_ANIM_DELAY);
  }
  ShowPose(Pose::Raised);
  co_await Seconds(NPC_ANIM_LAST_DELAY);
  // With two runs going, the first to end takes the count from 2 to 1 and leaves the root visible.
  if (--playing_ == 0) compoundFxRoot->Hide();
  onComplete();
}

void CompoundFx::ShowPose(Pose pose) {
  npcImage1->Owner().SetActive(pose == Pose::Raised);
  npcImage2->Owner().SetActive(pose == Pose::Struck);
}

void CompoundSuccessFx::OnCreate() {
  INSTANCE = this;
  visibleRoot->Hide();
  pvAudioPlayer::instance().Load(TADA_SOUND);
}

Routine CompoundSuccessFx::PlayRoutine(Callback onComplete) {
  ++playing_;
  visibleRoot->Show();
  pvAudioPlayer::instance().Play(TADA_SOUND);
  co_await Seconds(ANIM_TIME);
  if (--playing_ == 0) visibleRoot->Hide();
  onComplete();
}

}  // namespace ovlet
