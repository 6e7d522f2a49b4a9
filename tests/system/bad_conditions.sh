#!/usr/bin/env bash
# The real program, from a folder that is not its own, where things are not as they should be.
source "$(dirname "$0")/common.sh"

[[ $("$build/ovlet" --version) =~ ^Ovlet\ [0-9.]+$ ]] || fail "--version"
[[ $("$build/ovlet" --help) == Usage:* ]] || fail "--help"
status=0
"$build/ovlet" --cheat 2>complaint || status=$?
[ $status = 2 ] && grep -q ^Usage: complaint || fail "an unknown option gave status $status"

refuses 1 "no display" "$build/ovlet"
[ ! -e "$save" ] || fail "a game that could not start made a save"

open_display
cp "$build/ovlet" stray
refuses 1 "assets are missing: looked in .*/assets" ./stray
touch file
refuses 1 "cannot write to the save folder" env XDG_DATA_HOME="$scratch/file" "$build/ovlet"

# A damaged save is kept and announced. There is no loudspeaker either, which must not matter.
rehearse start start 'wait 1'
mkdir -p "$(dirname "$save")"
echo "This was a save once." | tee "$save" save.db >original
printf '%s\n' start 'wait 1' 'expect text "save.db.damaged"' 'shot announced.png 540' look |
  "$build/ovlet-playtest" --save save.db >announced.look
SDL_AUDIODRIVER=none launch
eventually shows announced start
cmp original "$save.damaged"
insist "click $(place announced yesBtn)" shows start announced

refuses 1 "already running" "$build/ovlet"
eventually shows start announced
close_game
