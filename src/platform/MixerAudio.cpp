/*
 * Plays one piece of music and up to 32 overlapping effects through SDL_mixer. The device is
 * opened once, on construction, and the methods that start or change sound do nothing if that
 * failed. Effects stay decoded in a map by path, while new music replaces the old.
 */
#include "platform/MixerAudio.h"

#include <SDL_mixer.h>

#include "engine/Log.h"
#include "platform/Sdl.h"

namespace ovlet {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int CHANNELS = 32;

/// The mixer simply adds, so full volume leaves room for a run of explosions over the music.
constexpr float MUSIC_HEADROOM = 0.55f;
constexpr float EFFECT_HEADROOM = 0.45f;

// Shares at or below zero must become 0, since SDL_mixer takes a negative volume as a question. An
// effect at full volume gets 0.45 * 128, rounded to 58.
int MixerVolume(float share) {
  return share > 0 ? static_cast<int>(std::lround(std::min(share, 1.0f) * MIX_MAX_VOLUME)) : 0;
}

bool OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_SAMPLES) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

void ReportUnplayable(std::string_view path) { Log::Error(fmt::format("cannot play {}: {}", path, Mix_GetError())); }

}  // namespace

struct MixerAudio::Mixer {
  struct Device {
    Device() : open(OpenDevice()) {
      if (!open) {
        Log::Info("There is no audio device; the game is silent.");
        // SDL's dummy driver still consumes sound, so music keeps running and ending as it would
        // aloud.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        open = OpenDevice();
      }
      if (open) Mix_AllocateChannels(CHANNELS);
    }
    ~Device() {
      if (!open) return;
      Mix_CloseAudio();
      Mix_Quit();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    bool open;
  } device;
  // Declared after `device`, so that music and effects are freed before the mixer closes.
  Owned<Mix_Music, Mix_FreeMusic> music;
  StringMap<Owned<Mix_Chunk, Mix_FreeChunk>> effects;
};

MixerAudio::MixerAudio(const Assets& assets) : assets_(assets), mixer_(std::make_unique<Mixer>()) {}
MixerAudio::~MixerAudio() = default;

bool MixerAudio::Load(std::string_view path) {
  std::error_code ignored;
  return std::filesystem::exists(assets_.ClipFile(path), ignored);
}

void MixerAudio::PlayEffect(std::string_view path, float volume) {
  if (!mixer_->device.open) return;
  auto effect = mixer_->effects.find(path);
  if (effect == mixer_->effects.end()) {
    // A failed load stays in the map as null: it is reported once and not tried again.
    effect = mixer_->effects.emplace(path, Mix_LoadWAV(assets_.ClipFile(path).c_str())).first;
    if (!effect->second) ReportUnplayable(path);
  }
  if (!effect->second) return;

  // With every channel busy, the effect that has played longest gives way to the new one.
  const int free = Mix_GroupAvailable(-1);
  const int channel = free >= 0 ? free : Mix_GroupOldest(-1);
  Mix_Volume(channel, MixerVolume(std::min(volume, 1.0f) * EFFECT_HEADROOM));
  Mix_PlayChannel(channel, effect->second.get(), 0);
}

void MixerAudio::PlayMusic(std::string_view path, bool loop) {
  if (!mixer_->device.open) return;
  mixer_->music.reset(Mix_LoadMUS(assets_.ClipFile(path).c_str()));
  if (!mixer_->music || Mix_PlayMusic(mixer_->music.get(), loop ? -1 : 1) != 0) ReportUnplayable(path);
}

// Freeing music also halts it.
void MixerAudio::StopMusic() { mixer_->music.reset(); }

// Paused music counts as playing.
bool MixerAudio::IsMusicPlaying() const { return mixer_->music && Mix_PlayingMusic(); }

void MixerAudio::SetPaused(bool paused) {
  if (!mixer_->device.open) return;
  if (paused) {
    Mix_PauseMusic();
    Mix_Pause(-1);
  } else {
    Mix_ResumeMusic();
    Mix_Resume(-1);
  }
}

void MixerAudio::SetMusicVolume(float volume) {
  if (mixer_->device.open) Mix_VolumeMusic(MixerVolume(std::min(volume, 1.0f) * MUSIC_HEADROOM));
}

}  // namespace ovlet
