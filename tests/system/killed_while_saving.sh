#!/usr/bin/env bash
# kill -9 at random moments: the save always opens again, and holds every write that had returned.
source "$(dirname "$0")/common.sh"

readonly KEYS=32
# Write number n puts n under key n % KEYS, and is followed by a line of output that vouches for it.
writes_after() {
  awk -v n="$1" -v keys=$KEYS 'BEGIN { while (1) { n++; print "set key" n % keys, n; print "lookup YES" } }'
}

returned=0
for round in {1..200}; do
  : >vouched
  "$build/ovlet-playtest" --save "$save" < <(writes_after $returned) >vouched &
  game=$!
  # Now and then it dies sooner, while it is still opening the save.
  while ((round % 8 != 1)) && [ ! -s vouched ]; do
    has_ended && fail "round $round: the game did not start"
    sleep 0.005
  done
  sleep "0.0$((RANDOM % 5))$((RANDOM % 10))"
  kill -9 "$game"
  wait "$game" 2>/dev/null || true
  # The driver's child dies with it, a moment later.
  [ ! -e "$save.lock" ] || flock "$save.lock" true

  returned=$((returned + $(wc -l <vouched)))
  expectations=()
  for ((n = returned; n > returned - KEYS && n > 0; n--)); do expectations+=("expect pref key$((n % KEYS)) >= $n"); done
  seed "${expectations[@]}" || fail "round $round: a write was lost"
  [ ! -e "$save.damaged" ] || fail "round $round: the save was damaged"
done
echo "$returned writes outlived 200 kills"
