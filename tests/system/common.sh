# Sourced by the system tests, each of which is given the build folder.
build=$(realpath "$1")
tests=$(realpath "$(dirname "${BASH_SOURCE[0]}")/..")
source "$tests/../tools/sandbox.sh"
cd "$scratch"

# seed LINE...    writes the save through the playtest driver
seed() { (cd "$tests/scenarios" && printf '%s\n' "$@" | "$build/ovlet-playtest" --save "$save"); }

# saved KEY CONDITION    asks the save file, such as: saved gold '>= 5'
saved() { [ "$(sqlite3 -readonly "$save" "SELECT 1 FROM prefs WHERE key = '$1' AND value $2" 2>/dev/null)" = 1 ]; }

# rehearse PICTURE LINE...    what the screen shows after those lines, from an empty save
rehearse() {
  (cd "$tests/scenarios" && printf '%s\n' "${@:2}" "shot \"$scratch/$1.png\" 540" look |
    "$build/ovlet-playtest") >"$1.look"
}

# place PICTURE CONTROL    where that control was in a rehearsal, in pixels of the display
place() {
  awk -v name="$2" '$1 == "control" && $2 == name { x = $3; y = $4; found = 1 }
    END { if (found) print int(640 + x * 75), int(512 - y * 75); else exit 1 }' "$1.look" || fail "$1 has no $2"
}

# How much the window differs from a rehearsed picture, in thousandths.
distance() {
  convert window.miff \( "$1.png" -scale 54x96 \) -alpha off -compose difference -composite \
    -separate -append -format '%[fx:int(1000 * mean)]' info:
}

# shows PICTURE [OTHER...]    the window is much like that picture, and more so than like any of the others
shows() {
  kill -0 "$game" 2>/dev/null || fail "the game has ended: $(<game.log)"
  convert "xwd:$framebuffer" -crop 540x960+370+32 +repage -scale 54x96 window.miff
  local own other
  own=$(distance "$1")
  ((own < 80)) || return 1
  for other in "${@:2}"; do ((own < $(distance "$other"))) || return 1; done
}

# launch [PROGRAM]    starts the game, as $game
launch() {
  "${1:-$build/ovlet}" >game.log 2>&1 &
  game=$!
}

# A hand that takes its time: the game must see the press before the release.
click() { xdotool mousemove "$1" "$2" mousedown 1 sleep 0.08 mouseup 1 sleep 0.08; }

# insist ACTION CONDITION...    repeats the action until it has worked; a window that is still opening ignores it
insist() { eventually attempt "$@"; }
attempt() {
  "${@:2}" && return
  $1
  for _ in {1..15}; do
    "${@:2}" && return
    sleep 0.2
  done
  return 1
}

has_ended() { ! kill -0 "$game" 2>/dev/null; }

# Ends the game as the window's close button does.
close_game() {
  kill -TERM "$game"
  eventually has_ended
  wait "$game" || fail "the game ended with status $?: $(<game.log)"
}

# refuses STATUS PATTERN COMMAND...    it ends with that status, and one line of complaint that matches
refuses() {
  local status=0
  timeout 120 "${@:3}" >/dev/null 2>complaint || status=$?
  [ $status = "$1" ] && [ "$(wc -l <complaint)" = 1 ] && grep -q -- "$2" complaint ||
    fail "expected status $1 and one line with \"$2\" of ${*:3}, but got status $status and: $(<complaint)"
}
