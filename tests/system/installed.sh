#!/usr/bin/env bash
# What `cmake --install` leaves is a whole game, which its desktop entry starts.
source "$(dirname "$0")/common.sh"

prefix="$scratch/a prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
entry() { sed -n "s/^$1=//p" "$prefix/share/applications/ovlet.desktop" | tr -d '"'; }
[[ $(entry Exec) == "$prefix"/* && $(entry Icon) == "$prefix"/* ]] || fail "the desktop entry points elsewhere"
rsvg-convert "$(entry Icon)" >/dev/null
diff -r "$build/assets" "$prefix/share/ovlet"

rehearse start start 'wait 1'
open_display
# Through OpenGL where there is one, so that this way of drawing is compared with the other too.
SDL_RENDER_DRIVER=opengl launch "$(entry Exec)"
eventually shows start
close_game
