#!/usr/bin/env bash
# Measures the CPU time that the toolkit demo takes while it sits idle for
# 10 seconds in a real window under Xvfb. An idle screen should cost next to
# nothing: the loop sleeps until the next event or timer deadline.
# Usage: idle_cpu_under_xvfb.sh DEMO [SECONDS]
set -eu
demo=$1
seconds=${2:-10}
command -v Xvfb >/dev/null || { echo "Xvfb missing: skipped"; exit 0; }

work=$(mktemp -d)
cleanup() {
  [ -n "${demo_pid:-}" ] && kill "$demo_pid" 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy

"$demo" >"$work/report" 2>&1 &
demo_pid=$!
for _ in $(seq 100); do grep -q '^ready' "$work/report" && break; sleep 0.1; done
sleep 1  # let the first drawing settle

ticks() { awk '{print $14 + $15}' "/proc/$demo_pid/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep "$seconds"
after=$(ticks)
cpu=$(awk -v a="$after" -v b="$before" -v hz="$hz" 'BEGIN { printf "%.3f", (a - b) / hz }')
echo "idle demo, ${seconds} s under Xvfb: ${cpu} s of CPU time"
