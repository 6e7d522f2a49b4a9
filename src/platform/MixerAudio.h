#pragma once

#include <memory>

#include "engine/Audio.h"
#include "platform/Assets.h"

namespace ovlet {

/// Sound through SDL_mixer. Music is streamed; an effect is decoded when it is first played.
/// Without an audio device the game plays on in silence.
class MixerAudio final : public Audio {
 public:
  explicit MixerAudio(const Assets& assets);
  ~MixerAudio() override;

  bool Load(std::string_view path) override;
  void PlayEffect(std::string_view path, float volume) override;
  void PlayMusic(std::string_view path, bool loop) override;
  void StopMusic() override;
  bool IsMusicPlaying() const override;
  void SetMusicVolume(float volume) override;

  /// Holds all sound where it is, for while game time stands still.
  void SetPaused(bool paused);

 private:
  struct Mixer;

  const Assets& assets_;
  std::unique_ptr<Mixer> mixer_;
};

}  // namespace ovlet
