/*
 * Taps agreeBtn whenever it is within reach; otherwise checkBtn until the saved consent is 1, and
 * adOkBtn from then on.
 */
#include "playtest/autoplay/StartPlayer.h"

#include "engine/Preferences.h"

namespace ovlet::autoplay {

void StartPlayer::Move() {
  const bool hasAgreed = Preferences::Current().GetInt("privacy_policy_agree") == 1;
  if (!hand_.Tap("agreeBtn")) hand_.Tap(hasAgreed ? "adOkBtn" : "checkBtn");
  hand_.Wait(0.5);
}

}  // namespace ovlet::autoplay
