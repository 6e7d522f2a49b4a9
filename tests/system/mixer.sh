#!/usr/bin/env bash
# What the real mixer puts out holds the music and the hits, and follows both sliders of the quick menu.
source "$(dirname "$0")/common.sh"

# The last stage's egg outlasts any amount of knocking.
player=('include saves/cleared_7.inc' 'set is_stage_8_open_gift_get 1')
seed "${player[@]}"
rehearse start "${player[@]}" start 'wait 1'
rehearse map "${player[@]}" 'start MapScene' 'wait 1'
rehearse egg "${player[@]}" 'start OvletScene 8' 'wait 1'
rehearse menu "${player[@]}" 'start OvletScene 8' 'key menu' 'wait 1'

open_display
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=heard.raw launch
eventually shows start
insist "click $(place start adOkBtn)" shows map start
insist "click $(place map 'stageBtns[7]')" shows egg map

# slide music|sound PIXELS_FROM_THE_MIDDLE CONDITION
slide() {
  local x y
  read -r x y <<<"$(place menu "$1Slider")"
  insist "xdotool key F1" shows menu egg
  insist "drag $x $y $((x + $2))" saved "audio_player_$1_volume" "$3"
  insist "xdotool key F1" shows egg menu
}
drag() { xdotool mousemove "$1" "$2" mousedown 1 sleep 0.1 mousemove "$3" "$2" sleep 0.1 mouseup 1; }
knock() { for _ in 1 2 3; do click 640 680 && sleep 0.3; done; }
written() { stat -c %s heard.raw; }
has_written() { (($(written) >= $1)); }

# hears LOW HIGH [ACTION]    a second of output, and all of the action, peaks in that range of thousandths
hears() {
  local from=$(($(written) / 4 * 4))
  ${3:-}
  eventually has_written $((from + 44100 * 4))
  peak=$(sox -t s16 -r 44100 -c 2 heard.raw -n trim $((from / 4))s stat 2>&1 |
    awk '/^Maximum amplitude/ { print int($3 * 1000 + 0.999) }')
  echo "peak $peak"
  (($1 <= peak && peak <= $2))
}

# The music has quiet bars, but none as quiet as its loud ones are at a tenth.
eventually hears 120 999
# Minimised, which without a window manager comes down to leaving the screen, the game falls silent.
window=$(window_named Ovlet)
xdotool windowunmap --sync "$window"
eventually hears 0 0
xdotool windowmap --sync "$window" windowfocus "$window"
eventually hears 120 999
slide music -105 'BETWEEN 0.02 AND 0.15'
eventually hears 1 80
slide music -200 '= 0'
eventually hears 0 0

eventually hears 100 999 knock
full=$peak
slide sound -65 'BETWEEN 0.2 AND 0.3'
eventually hears $((full / 8)) $((full * 3 / 8)) knock
slide sound -200 '= 0'
eventually hears 0 0 knock
close_game
