#pragma once

#include <string_view>

namespace ovlet {

/// Sound output: one music channel, and effects that overlap freely. Clips go by resource path
/// ("Audio/button"), any clip can be music or an effect, and volumes run from 0 to 1.
class Audio {
 public:
  /// The running engine's output.
  static Audio& Current();

  virtual ~Audio() = default;

  /// Makes a clip playable. False when there is no such clip.
  virtual bool Load(std::string_view path) = 0;
  virtual void PlayEffect(std::string_view path, float volume) = 0;

  /// Replaces the music, from the clip's beginning.
  virtual void PlayMusic(std::string_view path, bool loop) = 0;
  virtual void StopMusic() = 0;
  virtual bool IsMusicPlaying() const = 0;
  virtual void SetMusicVolume(float volume) = 0;
};

}  // namespace ovlet
