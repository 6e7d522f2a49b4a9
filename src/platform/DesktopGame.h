#pragma once

#include "engine/Engine.h"
#include "platform/DesktopDevice.h"
#include "platform/MixerAudio.h"
#include "platform/SaveFile.h"
#include "platform/StandardCodecs.h"
#include "platform/Window.h"

namespace ovlet {

/// The engine on the user's own window, loudspeaker and save. Making one throws when the game cannot run here.
struct DesktopGame {
  /// Until the player quits.
  void Run() { window.Run(engine, audio, device.quitRequested); }

  const Assets assets;
  Window window{assets};
  DesktopDevice device;
  SaveFile save{device.SaveFilePath()};
  Preferences preferences{save};
  MixerAudio audio{assets};
  SeededRandom dice{std::random_device{}()};
  const StandardCodecs codecs;
  Engine engine{{device, preferences, audio, dice, codecs, assets.font, assets.pictures}};
};

}  // namespace ovlet
