#!/usr/bin/env bash
# A scenario is only worth something if the driver can fail: status 1, and one line that says where and why.
source "$(dirname "$0")/common.sh"

while IFS='|' read -r script complaint; do
  tr ';' '\n' <<<"$script" >script.play
  refuses 1 "$complaint" "$build/ovlet-playtest" script.play
done <<'END'
start;expect scene MapScene|^line 2: .*MapScene.*IntroScene
set gold 5;expect pref gold >= 6|^line 2: .*6.*5
start;await 0.5 text "nowhere"|^line 2: .*nowhere
start;expect no shown checkBtn|^line 2: .*checkBtn
start;tap checkBtn;tap adOkBtn|^line 3: no finger can reach adOkBtn: it is covered
start;restart;tap nothing|^line 3: no finger can reach nothing: it is not shown
start NoScene|^line 1: .*NoScene
tap 0 0|^line 1: the game has not been started
start;wait soon|^line 2: expected a number
start;wait 1 2|^line 2: did not expect "2"
jump|^line 1: unknown command "jump"
include nothing.inc|^line 1: cannot read nothing.inc
END
refuses 1 "cannot read nothing.play" "$build/ovlet-playtest" nothing.play
