# Sourced by the scripts that run the real game. Gives them a home of their own in $scratch, a display that
# nobody sees, and a way to wait; all they started is ended, and the home removed, when they exit.
set -euo pipefail

scratch=$(mktemp -d)
trap 'kill -9 $(jobs -p | grep -vx "${xvfb:-}") 2>/dev/null || true; kill ${xvfb:-} 2>/dev/null || true; wait 2>/dev/null; rm -rf "$scratch"' EXIT

unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER LANGUAGE LC_ALL LC_MESSAGES
unset GIO_LAUNCHED_DESKTOP_FILE DESKTOP_STARTUP_ID XDG_ACTIVATION_TOKEN
export LANG=C.UTF-8 TMPDIR=$scratch XDG_DATA_HOME=$scratch/data XDG_CONFIG_HOME=$scratch/config SDL_AUDIODRIVER=dummy
save=$XDG_DATA_HOME/ovlet/save.db

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# eventually COMMAND...    repeats it until it succeeds, with patience for a very slow machine
eventually() {
  local deadline=$((SECONDS + 120))
  until "$@"; do
    ((SECONDS < deadline)) || fail "waited in vain for: $*"
    sleep 0.1
  done
}

# The game's window is 540 x 960 on it, in the middle. $framebuffer is the screen as an XWD picture.
open_display() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -br -noreset -nocursor -fbdir "$scratch" 3>"$scratch/display" 2>/dev/null &
  xvfb=$!
  eventually test -s "$scratch/display"
  export DISPLAY=:$(<"$scratch/display")
  framebuffer=$scratch/Xvfb_screen0
}

# Prints the id of the window with that title, and fails while there is none.
window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null; }
