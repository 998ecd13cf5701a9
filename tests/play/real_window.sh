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

# boxed WORDS COMMAND...: the command shows its failure box until Escape, and then ends with 1
# and the words in its log.
boxed() {
  local log pid box status=0 waits=0
  log=$(mktemp)
  "${@:2}" 2>"$log" &
  pid=$!
  until box=$(xdotool search --all --onlyvisible --pid "$pid" --name '^Korvane$' | head -1) &&
    [[ -n $box ]]; do
    if ! kill -0 "$pid" 2>/dev/null || ((++waits > 240)); then
      echo "No box from: ${*:2}"$'\n'"$(cat "$log")"
      exit 1
    fi
    sleep 0.5
  done
  sleep 2
  kill -0 "$pid" || { echo "The game ended before its box was closed: ${*:2}"; exit 1; }
  xdotool windowfocus --sync "$box" key Escape
  if timeout 20 tail --pid="$pid" -f /dev/null; then
    wait "$pid" || status=$?
  else
    kill -9 "$pid"
    status=timeout
  fi
  if [[ $status != 1 ]] || ! grep -q "$1" "$log"; then
    echo "Expected the box's Escape to end with 1 and '$1' logged, not $status: ${*:2}"
    cat "$log"
    exit 1
  fi
  rm "$log"
}

refuses "--frobnicate" "$game" --frobnicate
refuses "Title" "$game" --data-dir "$work/data" --scene Nowhere
refuses "display" env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data-dir "$work/data"
# A data folder that cannot be used is shown in the box where there is a display, and only told on
# the error stream where there is none or nobody could see the window.
boxed "/dev/null/data cannot be made: Not a directory" "$game" --data-dir /dev/null/data
refuses "cannot be made" env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data-dir /dev/null/data
refuses "cannot be made" env SDL_VIDEODRIVER=offscreen "$game" --data-dir /dev/null/data
# A certificate file that holds none is told at the start as that, not as a server out of reach.
head -c 3000 /dev/urandom >"$work/noise.pem"
boxed "$work/noise.pem, which --ca-file names, cannot be used" "$game" --data-dir "$work/data" \
  --server https://127.0.0.1:9 --ca-file "$work/noise.pem"

# A full folder and a read-only one are refused at the start, before there is anything to lose.
# Each is a small file system of its own, where the system lets a user mount one.
if unshare --user --map-root-user --mount true 2>/dev/null; then
  export -f refuses boxed
  mkdir "$work/small"
  # in_small COMMANDS: runs them where $work/small is an empty file system of 64 KiB.
  in_small() {
    unshare --user --map-root-user --mount bash -euc \
      'mount -t tmpfs -o size=64k tmpfs "$0"; eval "$1"' "$work/small" "$1"
  }
  in_small "head -c 1M /dev/zero >$work/small/fill || true
            boxed 'No space left' $game --data-dir $work/small/data"
  in_small "mkdir $work/small/data; mount -o remount,ro $work/small
            boxed 'data cannot be written: Read-only file system' $game --data-dir $work/small/data
            refuses 'Read-only' env -u DISPLAY $game --data-dir $work/small/data"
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
boxed 'Styles/Lobby.json' "$work/copy/bin/$(basename "$game")" --data-dir "$work/copied"

"$game" --data-dir "$work/data" 2>"$work/log" &
running=$!
timeout 120 xdotool search --sync --onlyvisible --name '^Korvane$' >/dev/null
boxed "$work/data is in use by another copy" "$game" --data-dir "$work/data"
refuses "another copy" env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data-dir "$work/data"
refuses "another copy" timeout 10 "$server" --data-dir "$work/data/server" \
  --port 0
sleep 3

# The window system turns the signal into a request to close.
kill -TERM $running
wait $running
! grep '^error:' "$work/log"
