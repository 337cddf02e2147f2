#!/usr/bin/env bash
# The host's window under Xvfb asked to end by a signal, as a desktop logout
# or a shutdown asks it: SIGTERM, SIGINT and SIGHUP each during a training
# (it ends as Esc ends it, its result reaches the store before the exit) and
# SIGTERM while the window is idle. The program must end with status 0; the
# time it took is printed (the target is 2 s; the test waits up to its step
# limit, never a fixed time).
# Exits 77 (skipped) when Xvfb or xdotool is not installed.
# Usage: host_signals_under_xvfb.sh HOST BREVANTO
set -u
host=$1
brevanto=$2
. "$(dirname "$0")/xvfb_session.sh"

# A small archive beside the program, and the patient Anna with a training
# from a scripted run (the window chooses her at start).
mkdir -p "$work/material" "$work/prog"
printf 'POZIOM\n1 szczeka pies\n1 miauczy kot\n' >"$work/material/kel_Brevanto.txt"
"$brevanto" pack "$work/prog/kel_Brevanto.dat" "$work/material" >/dev/null || give_up "cannot pack the archive"
export APPDATA="$work/appdata"
printf 'init\nshow 1 1\nkey ESC\nwait 30\n' >"$work/first.txt"
"$host" --headless --script "$work/first.txt" --program-dir "$work/prog" --data "$work/data" --patient Anna \
  >/dev/null 2>&1 || give_up "the scripted run that adds the patient failed"

stored() { "$host" --export-csv - --data "$work/data" --patient Anna | tail -n +2 | wc -l; }
window_count() { xdotool search --onlyvisible --name '.*' 2>/dev/null | wc -l; }
# Another visible window than the main one: the training's.
training_shown() {
  local w
  for w in $(xdotool search --onlyvisible --name '.*' 2>/dev/null); do
    [ "$w" != "$wid" ] && { training=$w; return 0; }
  done
  return 1
}
ended() { ! kill -0 "$program_pid" 2>/dev/null; }

status=0
# $1: the signal, $2: "training" or "idle".
run_case() {
  local before after started rc
  before=$(stored)
  "$host" --windowed 1024x700 --program-dir "$work/prog" --data "$work/data" >"$work/report" 2>"$work/stderr" &
  program_pid=$!
  wait_until visible_window "^Tarnilo" || give_up "no window \"Tarnilo\""
  wid=$found
  wait_until has_focus "$wid" || give_up "the window did not get the input focus"
  if [ "$2" = training ]; then
    # Return presses the default button, "Rozpocznij trening".
    xdotool key Return
    wait_until training_shown || give_up "SIG$1: the training did not start"
  fi
  started=${EPOCHREALTIME/[.,]/}
  kill -s "$1" "$program_pid"
  if ! wait_until ended; then
    echo "SIG$1 ($2): the program is still running"
    status=1
    kill -KILL "$program_pid"
  fi
  wait "$program_pid"
  rc=$?
  program_pid=
  local took=$(( ${EPOCHREALTIME/[.,]/} - started ))
  printf 'SIG%s (%s): ended after %d.%02d s with status %d\n' "$1" "$2" $((took / 1000000)) $((took % 1000000 / 10000)) "$rc"
  [ "$rc" -eq 0 ] || { echo "SIG$1 ($2): exit status $rc, not 0"; show_output; status=1; }
  after=$(stored)
  if [ "$2" = training ] && [ "$after" -ne $((before + 1)) ]; then
    echo "SIG$1 ($2): $((after - before)) results stored, not 1"
    show_output
    status=1
  fi
  [ "$2" = idle ] && [ "$after" -ne "$before" ] && { echo "SIG$1 (idle): a result was stored"; status=1; }
  return 0
}

run_case TERM training
run_case INT training
run_case HUP training
run_case TERM idle
exit $status
