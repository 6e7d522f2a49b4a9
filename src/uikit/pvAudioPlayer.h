#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/StringMap.h"

namespace ovlet {

/// The game's one way to make a sound, alive across screens. `Load` a sound by name before playing it:
/// one that was not loaded is reported and stays silent.
class pvAudioPlayer : public Component {
 public:
  /// Made on first use.
  static pvAudioPlayer& instance();

  pvAudioPlayer();

  void Load(std::string_view path, bool doNotClearCacheOnSceneDestroy = false);
  /// Forgets every sound that was not loaded to stay.
  void ClearAudioCache();

  void Play(std::string_view path);
  /// Plays `cnt` times, the first after `delay` seconds. It carries on through a change of screen.
  void Play(std::string_view path, int cnt, float interval, float delay);

  /// From the beginning, even when the same music is playing.
  void PlayBGM(std::string_view path, bool loop);
  void StopBGM();
  void ReplayBGM();
  /// Stops the music and leaves nothing to replay.
  void ClearBGM();

  /// Both volumes are saved, and held to 0..1.
  float musicVolume() const { return music_volume_; }
  void SetMusicVolume(float volume);
  float soundVolume() const { return sound_volume_; }
  void SetSoundVolume(float volume);

  /// The saved switch of all audio.
  bool sound_on_() const;
  void Set_sound_on_(bool on);

 private:
  struct AudioCacheData {
    /// The name under which the device holds the sound.
    std::string audioClip;
    bool doNotClearOnSceneDestroy = false;
  };

  struct MusicSource {
    std::string clip;
    bool loop = false;
  };

  /// Null while audio is off, and for a sound that was not loaded, which is reported.
  const AudioCacheData* FindPlayable(std::string_view path) const;
  Routine PlayRoutine(std::string path, int cnt, float interval, float delay);

  static inline Ref<pvAudioPlayer> instance_;

  StringMap<AudioCacheData> audio_cache_;
  MusicSource audio_source_;
  float music_volume_;
  float sound_volume_;
};

}  // namespace ovlet
