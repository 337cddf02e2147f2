#!/usr/bin/env bash
# Measures the CPU time of tarnilo-host while it sits idle under Xvfb: first
# the therapist's window for SECONDS, then, after a click on "Rozpocznij
# trening", the exercise screen (in a 1024x768 window) waiting for an answer
# for SECONDS. Esc ends the training afterwards, and the training's record in
# the store shows that the exercise screen really ran.
# Prints two lines, "idle host window, ..." and "idle exercise screen, ...",
# each ending in ": N s of CPU time"; one "skipped" line without Xvfb.
# Usage: idle_host_under_xvfb.sh HOST PROGRAM_DIR [SECONDS]
set -eu
host=$1
programDir=$2
seconds=${3:-10}
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "Xvfb or xdotool missing: skipped"; exit 0; }

work=$(mktemp -d)
cleanup() {
  [ -n "${host_pid:-}" ] && kill "$host_pid" 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A store with one patient, so that the window starts with a patient chosen
# and the start button enabled.
export APPDATA=$work/appdata
mkdir -p "$APPDATA/Velmor/Tarnilo"
echo info >"$work/script"
"$host" --headless --script "$work/script" --program-dir "$programDir" --data "$work/data" --patient Bench >/dev/null

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start: skipped"; exit 0; }
export DISPLAY=":$(cat "$work/display")"
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy

"$host" --windowed 1024x768 --program-dir "$programDir" --data "$work/data" >"$work/stdout" 2>"$work/stderr" &
host_pid=$!
wid=$(timeout 30 xdotool search --sync --onlyvisible --name "^Tarnilo" | head -n 1 || true)
[ -n "$wid" ] || { echo "no host window"; cat "$work/stderr"; exit 1; }
sleep 2  # let the first drawing settle

ticks() { awk '{print $14 + $15}' "/proc/$host_pid/stat"; }
hz=$(getconf CLK_TCK)
measure() {
  local before after
  before=$(ticks)
  sleep "$seconds"
  after=$(ticks)
  awk -v a="$after" -v b="$before" -v hz="$hz" 'BEGIN { printf "%.3f", (a - b) / hz }'
}
echo "idle host window, ${seconds} s under Xvfb: $(measure) s of CPU time"

# The start button: 16 + 607 / 2 across, 146 + 365 + 16 + 48 / 2 down.
eval "$(xdotool getwindowgeometry --shell "$wid")"  # X, Y
xdotool mousemove --sync $((X + 319)) $((Y + 551)) click 1
sleep 6  # the opening countdown, then the first task waits for an answer
screen=$(measure)
xdotool key Escape
for _ in $(seq 150); do
  "$host" --export-csv - --data "$work/data" 2>/dev/null | sed -n 2p | grep -q . && break
  sleep 0.2
done
if "$host" --export-csv - --data "$work/data" 2>/dev/null | sed -n 2p | grep -q .; then
  echo "idle exercise screen, ${seconds} s under Xvfb: ${screen} s of CPU time"
else
  echo "idle exercise screen: no training was recorded, the figure is not trusted"
fi
