#!/usr/bin/env bash
# Starts the real program in a real window, and checks how it refuses and how it ends.
# Usage: xvfb-run real_window.sh PROGRAM SERVER
set -euo pipefail
game=$1
server=$2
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

# A full folder and a read-only one are refused at the start, before there is anything to lose.
# Each is a small file system of its own, where the system lets a user mount one.
if unshare --user --map-root-user --mount true 2>/dev/null; then
  export -f refuses
  mkdir "$work/small"
  # in_small COMMANDS: runs them where $work/small is an empty file system of 64 KiB.
  in_small() {
    unshare --user --map-root-user --mount bash -euc \
      'mount -t tmpfs -o size=64k tmpfs "$0"; eval "$1"' "$work/small" "$1"
  }
  in_small "head -c 1M /dev/zero >$work/small/fill || true
            refuses 'No space left' $game --data-dir $work/small/data"
  in_small "mkdir $work/small/data; mount -o remount,ro $work/small
            refuses 'Read-only' $game --data-dir $work/small/data"
else
  echo "Full and read-only folders are not tried: no user may mount a file system here"
fi

# A damaged file of the game is shown in a box until the player closes it, and the game then ends
# non-zero. The copy's resources are links to the built ones, but for the damaged file.
mkdir -p "$work/copy/bin"
cp "$game" "$work/copy/bin/"
cp -rsL "$(realpath "$(dirname "$game")/../resources")" "$work/copy/resources"
style=$work/copy/resources/authored/Styles/Lobby.json
[[ -L $style ]] && rm "$style"
head -c 200 "$(dirname "$game")/../resources/authored/Styles/Lobby.json" >"$style"
"$work/copy/bin/$(basename "$game")" --data-dir "$work/copied" 2>"$work/copy.log" &
box=$(timeout 120 xdotool search --sync --onlyvisible --name '^Korvane$' | head -1)
sleep 2
kill -0 $! || { echo "The game ended before its box was closed"; exit 1; }
xdotool windowfocus --sync "$box" key Escape
status=0
timeout 20 tail --pid=$! -f /dev/null || status=timeout
wait $! || status=$?
if [[ $status != 1 ]] || ! grep -q 'Styles/Lobby.json' "$work/copy.log"; then
  echo "Expected the box's Escape to end the game with 1 and the file named, not $status:"
  cat "$work/copy.log"
  exit 1
fi

"$game" --data-dir "$work/data" 2>"$work/log" &
timeout 120 xdotool search --sync --onlyvisible --name '^Korvane$' >/dev/null
refuses "another copy" "$game" --data-dir "$work/data"
refuses "another copy" timeout 10 "$server" --data-dir "$work/data/server" \
  --port 0
sleep 3

# The window system turns the signal into a request to close.
kill -TERM $!
wait $!
! grep '^error:' "$work/log"
