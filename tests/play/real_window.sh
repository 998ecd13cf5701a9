#!/usr/bin/env bash
# Starts the real program in a real window, and checks how it refuses and how it ends.
# Usage: xvfb-run real_window.sh PROGRAM
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

# refuses WORDS COMMAND...: the command fails with one line that holds the words.
refuses() {
  local said
  if said=$("${@:2}" 2>&1) || [[ $said != *"$1"* || $said == *$'\n'* ]]; then
    echo "Expected one line with '$1' from: ${*:2}"$'\n'"$said"
    exit 1
  fi
}

refuses "--frobnicate" "$game" --frobnicate
refuses "Title" "$game" --data-dir "$work/data" --scene Nowhere
refuses "cannot be written" "$game" --data-dir /dev/null/data
refuses "display" env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data-dir "$work/data"

"$game" --data-dir "$work/data" 2>"$work/log" &
timeout 120 xdotool search --sync --onlyvisible --name '^Korvane$' >/dev/null
refuses "another copy" "$game" --data-dir "$work/data"
sleep 3

# The window system turns the signal into a request to close.
kill -TERM $!
wait $!
! grep '^error:' "$work/log"
