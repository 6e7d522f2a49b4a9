/*
 * Reads the command line, runs the game and turns the outcome into an exit status: 0 for a normal
 * end, 1 for a failure, 2 for arguments it does not accept.
 */
#include <fmt/core.h>

#include <string_view>

#include "platform/DesktopGame.h"
#include "scenes/Game.h"

namespace ovlet {
namespace {

constexpr const char* USAGE = R"(Usage: ovlet [--help | --version]

Tap and rub eggs, and collect the monsters inside.

  mouse or fingers   tap, rub and drag
  Escape             back
  F1                 the quick menu

The game speaks Korean under a Korean locale (LANG=ko_KR.UTF-8) and English otherwise.
Progress is kept in $XDG_DATA_HOME/ovlet/save.db, or else under ~/.local/share.
)";

void Play() {
  DesktopGame game;
  RegisterGame();
  LaunchGame();
  if (game.save.SetAside()) AnnounceDamagedSave(*game.save.SetAside());
  game.Run();
}

}  // namespace
}  // namespace ovlet

int main(int argc, char** argv) {
  // Only a lone argument counts as an option. With two, such as --help twice, this stays empty and
  // the usage goes to stderr.
  const std::string_view option = argc == 2 ? argv[1] : "";
  if (option == "--version") {
    fmt::print("Ovlet {}\n", OVLET_VERSION);
    return 0;
  }
  if (argc > 1) {
    fmt::print(option == "--help" ? stdout : stderr, "{}", ovlet::USAGE);
    return option == "--help" ? 0 : 2;
  }
  try {
    ovlet::Play();
    return 0;
  } catch (const std::exception& error) {
    // Play's game object is already destroyed here, so the report cannot use it.
    ovlet::Window::ReportFailure(error.what());
    return 1;
  }
}
