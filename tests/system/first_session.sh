#!/usr/bin/env bash
# A new player's first minutes, in the real program with real mouse and key events.
source "$(dirname "$0")/common.sh"
