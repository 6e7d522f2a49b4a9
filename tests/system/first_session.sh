#!/usr/bin/env bash
# A new player's first minutes, in the real program with real mouse and key events.
source "$(dirname "$0")/common.sh"

weak_egg='set stage_1_egg_hit_count 40'
seed "$weak_egg"

taught='include saves/lessons_done.inc'
rehearse start start 'wait 1'
rehearse consent start 'tap checkBtn' 'wait 1'
rehearse welcome 'start MapScene' 'wait 2'
on_map=("$taught" 'start MapScene' 'wait 1')
rehearse map "${on_map[@]}"
rehearse gift "${on_map[@]}" 'tap showMainBtn' 'wait 1'
rehearse received "${on_map[@]}" 'tap showMainBtn' 'tap getGiftBtn' 'wait 3'
rehearse quit "${on_map[@]}" 'key back' 'wait 1'
hatched=("$taught" "$weak_egg" 'start OvletScene 1' 'rub 0 -1.6 3' 'wait 8')
rehearse monster "${hatched[@]}"
rehearse met "${hatched[@]}" 'tap okBtn' 'wait 4'
rehearse leave "${hatched[@]}" 'tap okBtn' 'wait 4' 'key back' 'wait 1'

# Lessons and eggs take many touches: after ACTION CONDITION...
after() { "${@:2}" || { $1 && false; }; }
tap_and_rub() {
  click 640 630
  xdotool mousedown 1 $(for x in 610 670 610 670 610 670; do echo sleep 0.04 mousemove $x 630; done) sleep 0.04 mouseup 1
}

open_display
launch
eventually shows start consent
insist "click $(place start checkBtn)" shows consent start
insist "click $(place consent agreeBtn)" shows start consent
insist "click $(place start adOkBtn)" shows welcome start map

# The professor talks until the gift button is pressed.
eventually after "click $(place map showMainBtn)" saved intro_tutorial_completed '= 1'
insist "click $(place map showMainBtn)" shows gift map
insist "click $(place gift getGiftBtn)" saved gold '= 3000'
insist "click $(place received giveDialogOkBtn)" shows map received

left_map() { ! shows map; }
insist "click $(place map 'stageBtns[0]')" left_map
eventually after tap_and_rub saved egg_break_count '= 1'
eventually shows monster met
insist "click $(place monster okBtn)" shows met monster

insist "xdotool key Escape" shows leave met
insist "click $(place leave yesBtn)" shows map leave
insist "xdotool key Escape" shows quit map
insist "click $(place quit yesBtn)" has_ended
wait "$game" || fail "the game ended with status $?: $(<game.log)"

seed 'expect pref privacy_policy_agree 1' 'expect pref egg_touch_tutorial_completed 1' \
  'expect pref monster_capture_count_1 1' 'expect pref gold >= 3000'
