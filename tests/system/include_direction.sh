#!/usr/bin/env bash
# Includes point one way, and the libraries stay behind the platform layer.
set -uo pipefail
cd "$(dirname "$0")/../../src"

status=0
# forbid WHY PATTERN GREP_ARGUMENTS...
forbid() {
  if grep -rnE "^#include [\"<]($2)" "${@:3}"; then
    echo "^ $1"
    status=1
  fi
}

behaviour=(egg_screen side_games hub tutorials)
above="scenes"
for floor in "${behaviour[*]}" uikit data text engine; do
  read -ra folders <<<"$floor"
  forbid "$floor may not include a floor above it" "($above|platform)/" "${folders[@]}"
  above+="|${floor// /|}"
done
forbid "scenes may not include the platform" "platform/" scenes
forbid "the platform sees only the engine" "(${above/|engine/})/" platform

for folder in "${behaviour[@]}"; do
  others=$(printf '%s\n' "${behaviour[@]}" | grep -vx "$folder" | paste -sd'|')
  forbid "headers only forward-declare across the behaviour folders" "($others)/" --include='*.h' "$folder"
done

forbid "libraries belong behind the platform" "SDL|png|sqlite3|openssl/" --exclude-dir=platform .
exit $status
