#!/usr/bin/env bash
# The whole host process in real windows under Xvfb (1280x1024), measured
# from outside: CPU time of all its threads from /proc/PID/task/*/schedstat,
# peak memory (VmHWM) and threads from /proc/PID/status, keys sent with
# xdotool.
#
#   start       the time from starting tarnilo-host to its first frame, the
#               median of 5 starts: as the host reports it
#               (TARNILO_REPORT_FIRST_FRAME=1: the wall clock time at which
#               the frame went to the display), with nothing else using the
#               display; and in 5 more starts as seen from outside (the
#               window found and its picture no longer black)
#   window      the therapist's window idle for SECONDS; Alt+R
#               ("Rozpocznij trening") opens the exercise screen in a
#               1024x768 window; it idles for SECONDS waiting for an answer,
#               no key held down (xev); then
#               PAIRS pairs of a letter key and Backspace, the CPU of the idle
#               screen over the same time taken off, per key; peak memory and
#               threads of the training; Esc ends it, and the training's
#               record in the store shows that the screen really ran
#   fullscreen  the same training on the full 1280x1024 screen: the idle
#               exercise screen only
#
# Prints one "name: value" line per figure, or one line with "skipped"
# without Xvfb, xdotool, xwd or xev. The environment passes through (for
# instance TARNILO_RENDERER, to measure the other renderer).
# Usage: host_window_under_xvfb.sh HOST PROGRAM_DIR start|window|fullscreen [SECONDS] [PAIRS]
set -eu
host=$1
programDir=$2
mode=$3
seconds=${4:-10}
pairs=${5:-100}
for tool in Xvfb xdotool xwd xev; do
  command -v "$tool" >/dev/null || { echo "$tool missing: skipped"; exit 0; }
done

# The host runs as a user would, with a home of its own (bench_session.sh).
. "$(dirname "$0")/bench_session.sh"
mkdir -p "$work/data"
own "$work/data"
runHost() { "${asUser[@]}" "$host" "$@"; }

# A store with one patient, so that the window starts with a patient chosen
# and the start button enabled.
echo info >"$work/script"
runHost --headless --script "$work/script" --program-dir "$programDir" --data "$work/data" --patient Bench >/dev/null

# A black root window: a window not drawn yet shows black.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -br -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start: skipped"; exit 0; }
export DISPLAY=":$(cat "$work/display")"
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy

# The CPU time of all the host's threads in nanoseconds (thread_cpu.sh).
. "$(dirname "$0")/thread_cpu.sh"
cpuNs() { cat /proc/"$host_pid"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f", s }'; }
nowNs() { date +%s%N; }
cpuOver() {  # the CPU seconds of the host over $1 seconds
  awk -v ns="$(cpuOverNs "$host_pid" "$1")" 'BEGIN { printf "%.4f", ns / 1e9 }'
}
# Whether a window's picture has a pixel that is not black (past the dump's
# header and colour map); stops reading at the first one.
drawn() { [ "$(xwd -id "$1" -silent 2>/dev/null | tail -c +16385 | tr -d '\0' | head -c 1 | wc -c)" -eq 1 ]; }
startHost() {
  "${asUser[@]}" "$host" "$@" --program-dir "$programDir" --data "$work/data" >"$work/stdout" 2>"$work/stderr" &
  host_pid=$!
}
stopHost() {
  kill "$host_pid" 2>/dev/null || true
  wait "$host_pid" 2>/dev/null || true
  host_pid=
}
findWindow() {  # the host's window, waiting up to 30 s
  local wid
  for _ in $(seq 3000); do
    wid=$(xdotool search --onlyvisible --name "^Tarnilo" 2>/dev/null | head -n 1 || true)
    [ -n "$wid" ] && { echo "$wid"; return; }
    sleep 0.002
  done
}

if [ "$mode" = start ]; then
  # Two sets of 5 starts. In the first the host times itself: with
  # TARNILO_REPORT_FIRST_FRAME=1 it prints the wall clock time at which its
  # first frame went to the display (from the start of the program, loading
  # included), and nothing else talks to the display meanwhile. In the second
  # it is timed from outside, until xdotool finds the window and xwd sees it
  # drawn; each such look costs 10 to 25 ms on a busy machine and competes
  # with the host for the display server, so that figure runs late by about
  # one or two of them (and a host timing itself during those looks reports
  # later too).
  reported=()
  for _ in 1 2 3 4 5; do
    start=$(nowNs)
    TARNILO_REPORT_FIRST_FRAME=1 startHost --windowed 1024x768
    for _ in $(seq 1000); do
      grep -q '^first frame presented: ' "$work/stderr" && break
      sleep 0.005
    done
    frame=$(awk '/^first frame presented: / { print $4; exit }' "$work/stderr")
    [ -n "$frame" ] && reported+=("$(( (frame - start) / 1000000 ))")
    stopHost
  done
  times=()
  for _ in 1 2 3 4 5; do
    start=$(nowNs)
    startHost --windowed 1024x768
    wid=$(findWindow)
    [ -n "$wid" ] || { echo "no host window"; cat "$work/stderr"; exit 1; }
    for _ in $(seq 3000); do
      drawn "$wid" && break
      sleep 0.002
    done
    times+=("$(( ($(nowNs) - start) / 1000000 ))")
    stopHost
  done
  if [ "${#reported[@]}" -eq 5 ]; then
    echo "first frame presented: $(printf '%s\n' "${reported[@]}" | sort -n | sed -n 3p) ms"
  else
    echo "first frame presented: not reported by the host"
  fi
  echo "first window drawn: $(printf '%s\n' "${times[@]}" | sort -n | sed -n 3p) ms"
  exit 0
fi

if [ "$mode" = window ]; then
  startHost --windowed 1024x768
else
  startHost
fi
wid=$(findWindow)
[ -n "$wid" ] || { echo "no host window"; cat "$work/stderr"; exit 1; }
sleep 2  # let the first drawing settle
[ "$mode" = window ] && echo "idle host window, ${seconds} s: $(cpuOver "$seconds") s"

# "Rozpocznij trening" by its letter (Alt+R): the window lays itself out
# for its size, so the button has no place of its own. The keys go to the
# focused window through the server (XTEST), press and release alike. Sent
# with --window, xdotool chooses XTEST only while that window has the focus;
# the exercise window takes it on the press, so the releases went as events
# of their own to the window behind, the server kept the keys down, and R
# repeated 25 times a second into the idle screen.
xdotool windowfocus --sync "$wid"
xdotool key alt+r
# The opening instruction stays about 7 s; then the first task is drawn and
# waits for an answer. Measured from 9 s, so that the task's first drawing
# (its picture decoded and the whole screen painted) is not counted as idle.
sleep 8
# Nobody types now: a key the server still holds down repeats into the
# focused window, and the figures would measure that (xev, x11-utils).
held=$(timeout 1 xev -id "$(xdotool getwindowfocus)" -event keyboard 2>/dev/null | grep -c '^KeyPress' || true)
[ "$held" -eq 0 ] || echo "a key is held down on the idle screen ($held presses in 1 s): the figures are not trusted"
idle=$(cpuOver "$seconds")
echo "idle exercise screen, ${seconds} s: ${idle} s"

if [ "$mode" = window ]; then
  keys=()
  for _ in $(seq "$pairs"); do keys+=(k BackSpace); done
  before=$(cpuNs)
  start=$(nowNs)
  xdotool key --delay 40 "${keys[@]}"
  sleep 0.5  # the last keys are drawn
  elapsed=$(( $(nowNs) - start ))
  after=$(cpuNs)
  awk -v a="$after" -v b="$before" -v idle="$idle" -v s="$seconds" -v ns="$elapsed" -v n=$((2 * pairs)) \
    'BEGIN { cpu = (a - b) / 1e9 - idle / s * ns / 1e9; if (cpu < 0) cpu = 0; printf "one key: %.2f ms\n", cpu * 1000 / n }'
  echo "peak memory: $(awk '/^VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$host_pid/status") MiB"
  echo "threads: $(ls "/proc/$host_pid/task" | wc -l)"
fi

xdotool key Escape
recorded=
for _ in $(seq 150); do
  if runHost --export-csv - --data "$work/data" 2>/dev/null | sed -n 2p | grep -q .; then recorded=1; break; fi
  sleep 0.2
done
[ -n "$recorded" ] || echo "no training was recorded: the figures are not trusted"
