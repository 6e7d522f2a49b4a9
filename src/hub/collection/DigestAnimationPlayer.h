/*
 * Names and loads the three sounds tied to the digest potion; DigestController plays the eating
 * sound through these constants, so Setup has to load the same names that are played.
 */
#pragma once

#include "uikit/pvAudioPlayer.h"

namespace ovlet {

/// Holds the sounds of the digest potion ready.
class DigestAnimationPlayer : public Component {
 public:
  static constexpr const char* DEC_POTION_SOUND = "pay";
  static constexpr const char* EAT_SOUND = "eat";
  static constexpr const char* EAT_COMPLETE_SOUND = "diring";

  static inline Ref<DigestAnimationPlayer> Instance;

  void Setup() {
    for (const char* sound : {EAT_SOUND, DEC_POTION_SOUND, EAT_COMPLETE_SOUND}) pvAudioPlayer::instance().Load(sound);
  }

 protected:
  void OnCreate() override { Instance = this; }
};

}  // namespace ovlet
