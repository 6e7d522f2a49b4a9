#!/usr/bin/env bash
# kill -9 at random moments: the save always opens again, and holds every write that had returned.
source "$(dirname "$0")/common.sh"

# Write number n puts n under key n % KEYS, and is followed by a line of output that vouches for it.
readonly KEYS=32
returned=0
checks() { for ((n = returned; n > returned - KEYS && n > 0; n--)); do echo "expect pref key$((n % KEYS)) >= $n"; done; }
writes() { awk -v n=$returned -v keys=$KEYS 'BEGIN { while (++n) print "set key" n % keys, n "\nlookup YES" }'; }

# Each life first checks what the last one left.
for round in {1..200}; do
  : >vouched
  "$build/ovlet-playtest" --save "$save" < <(checks && writes) >vouched &
  game=$!
  # Now and then it dies sooner, perhaps while it is still opening the save.
  while ((round % 8 != 1)) && [ ! -s vouched ]; do
    ! has_ended || fail "round $round: the save did not open, or a write was lost"
    sleep 0.02
  done
  sleep "0.0$((RANDOM % 5))$((RANDOM % 10))"
  kill -9 "$game"
  wait "$game" 2>/dev/null || true
  # The driver's child dies with it, a moment later.
  [ ! -e "$save.lock" ] || flock --timeout 120 "$save.lock" true
  returned=$((returned + $(wc -l <vouched)))
done
seed "$(checks)"
[ ! -e "$save.damaged" ] || fail "the save was damaged"
echo "$returned writes outlived 200 kills"
