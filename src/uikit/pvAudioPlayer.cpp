/*
 * Plays effects and music through the audio device, but only sounds that `Load` has entered in the
 * cache. Both ways of playing go through `FindPlayable`, which checks the cache and the saved
 * switch. The current music is remembered apart from the cache, so that it can be replayed when
 * audio is switched on again. Volumes are kept in fields and written to the save on each change.
 */
#include "uikit/pvAudioPlayer.h"

#include <algorithm>
#include <cmath>

#include "data/pvDB.h"
#include "engine/Audio.h"
#include "engine/Resources.h"
#include "text/Format.h"

namespace ovlet {
namespace {

constexpr std::string_view CLASS_NAME = "pvAudioPlayer";
constexpr std::string_view MUSIC_VOLUME_KEY = "audio_player_music_volume";
constexpr std::string_view SOUND_VOLUME_KEY = "audio_player_sound_volume";
constexpr std::string_view ENABLED_KEY = "is_audio_player_enabled";
constexpr float FULL_VOLUME = 1;

// The path "hit" becomes "Audio/hit", which serves as both cache key and device name.
std::string KeyOf(std::string_view path) { return std::string("Audio/").append(path); }

/// A save can hold any number at all.
float ValidVolume(float volume) { return std::isnan(volume) ? FULL_VOLUME : std::clamp(volume, 0.0f, FULL_VOLUME); }

}  // namespace

pvAudioPlayer& pvAudioPlayer::instance() {
  if (!instance_) instance_ = CurrentWorld().KeptRoot().AddChild("Audio Player").Add<pvAudioPlayer>();
  return *instance_;
}

pvAudioPlayer::pvAudioPlayer()
    : music_volume_(ValidVolume(pvDB::ReadFloat(MUSIC_VOLUME_KEY, FULL_VOLUME))),
      sound_volume_(ValidVolume(pvDB::ReadFloat(SOUND_VOLUME_KEY, FULL_VOLUME))) {}

void pvAudioPlayer::Load(std::string_view path, bool doNotClearCacheOnSceneDestroy) {
  const std::string key = KeyOf(path);
  // The first load decides: loading a cached sound again does not change whether it survives
  // `ClearAudioCache`.
  if (audio_cache_.contains(key)) return;
  if (Audio::Current().Load(key)) {
    audio_cache_[key] = {key, doNotClearCacheOnSceneDestroy};
  } else {
    Log::Error(Format("{0}>> Can't find audioClip. path=Resources/{1}", CLASS_NAME, key));
  }
}

void pvAudioPlayer::ClearAudioCache() {
  std::erase_if(audio_cache_, [](const auto& entry) { return !entry.second.doNotClearOnSceneDestroy; });
}

const pvAudioPlayer::AudioCacheData* pvAudioPlayer::FindPlayable(std::string_view path) const {
  const std::string key = KeyOf(path);
  if (const auto found = audio_cache_.find(key); found != audio_cache_.end()) {
    // The switch is checked only after the cache, so a sound that was never loaded is reported
    // even while audio is off.
    return sound_on_() ? &found->second : nullptr;
  }
  Log::Error(Format("{0}>> Can't find audioClip({1}) from cache. Please 'Load' first.", CLASS_NAME, key));
  return nullptr;
}

void pvAudioPlayer::Play(std::string_view path) {
  if (const auto* sound = FindPlayable(path)) Audio::Current().PlayEffect(sound->audioClip, sound_volume_);
}

void pvAudioPlayer::Play(std::string_view path, int cnt, float interval, float delay) {
  Start(PlayRoutine(std::string(path), cnt, interval, delay));
}

// Takes the path as its own string, since a view could dangle by the time the routine resumes
// after a pause.
Routine pvAudioPlayer::PlayRoutine(std::string path, int cnt, float interval, float delay) {
  co_await Seconds(delay);
  for (int i = 0; i < cnt; ++i) {
    // Looks the sound up anew each time, so switching audio off or clearing the cache silences the
    // remaining repeats.
    Play(path);
    co_await Seconds(interval);
  }
}

void pvAudioPlayer::PlayBGM(std::string_view path, bool loop) {
  const auto* music = FindPlayable(path);
  if (!music) return;
  // Copies the name, so clearing the cache later does not affect `ReplayBGM`.
  audio_source_ = {music->audioClip, loop};
  Audio::Current().SetMusicVolume(music_volume_);
  ReplayBGM();
}

void pvAudioPlayer::StopBGM() {
  if (Audio::Current().IsMusicPlaying()) Audio::Current().StopMusic();
}

void pvAudioPlayer::ReplayBGM() {
  if (!audio_source_.clip.empty()) Audio::Current().PlayMusic(audio_source_.clip, audio_source_.loop);
}

void pvAudioPlayer::ClearBGM() {
  StopBGM();
  // Without this, switching audio off and on would bring the music back.
  audio_source_ = {};
}

void pvAudioPlayer::SetMusicVolume(float volume) {
  music_volume_ = ValidVolume(volume);
  // Sent to the device at once, whereas the effect volume is passed along with each effect that is
  // played.
  Audio::Current().SetMusicVolume(music_volume_);
  pvDB::Write(MUSIC_VOLUME_KEY, music_volume_);
}

void pvAudioPlayer::SetSoundVolume(float volume) {
  sound_volume_ = ValidVolume(volume);
  pvDB::Write(SOUND_VOLUME_KEY, sound_volume_);
}

bool pvAudioPlayer::sound_on_() const { return pvDB::ReadBool(ENABLED_KEY, true); }

void pvAudioPlayer::Set_sound_on_(bool on) {
  pvDB::Write(ENABLED_KEY, on);
  if (!on) {
    // `StopBGM` leaves `audio_source_` filled, which is what lets switching on resume the same
    // music.
    StopBGM();
  } else if (!Audio::Current().IsMusicPlaying()) {
    ReplayBGM();
  }
}

}  // namespace ovlet
