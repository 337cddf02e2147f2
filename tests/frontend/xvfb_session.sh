# Sourced by the tests under Xvfb: starts a virtual display of its own (the
# server picks a free number) without a window manager, exports DISPLAY,
# and stops it, and the program in $program_pid, on exit. $work is a
# temporary folder for the test's files; start_program starts the program.
# Exits 77 (skipped) when Xvfb or xdotool is not installed.
#
# Nothing here sleeps and hopes: every step waits for what it needs (a line
# of the program's report, a window, the input focus) for up to $step_limit
# seconds, and the whole test gives up at $test_limit seconds, so that it ends
# by its own limit on a loaded machine before the test runner's.
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "Xvfb or xdotool missing: skipped"; exit 77; }

step_limit=30
test_limit=120
test_deadline=$((SECONDS + test_limit))

# wait_until COMMAND...: runs the command every 0.1 s until it succeeds; fails
# after $step_limit seconds, or once the test's own limit is reached.
wait_until() {
  local end=$((SECONDS + step_limit))
  [ "$end" -gt "$test_deadline" ] && end=$test_deadline
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.1
  done
}

# reported LINE: the program's report holds the line.
reported() { grep -qx "$1" "$work/report"; }
# has_focus WINDOW: the window holds the input focus.
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
# visible_window NAME: a visible window's title matches NAME; sets $found to it.
visible_window() {
  found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
  [ -n "$found" ]
}

# show_output: the program's report and errors, after a failure.
show_output() { echo "--- report"; cat "$work/report"; echo "--- stderr"; cat "$work/stderr"; }
# give_up WHAT: a step the rest depends on did not happen; ends the test.
give_up() {
  echo "$1"
  show_output
  exit 1
}

work=$(mktemp -d)
cleanup() {
  if [ -n "${program_pid:-}" ]; then
    kill "$program_pid" 2>/dev/null
    # SDL makes the signal a request to quit, which a program waiting in a
    # message box does not read: it is ended for good after 5 s.
    for _ in $(seq 50); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$program_pid" 2>/dev/null
  fi
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# -noreset: the server would otherwise reset when its last client goes (a
# test that starts the program again meets it resetting, and on a loaded
# machine the program's connection can fail then).
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_until test -s "$work/display" || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(cat "$work/display")"
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
# SDL drops a click that it handles within 10 ms of its window getting the
# focus. On a loaded machine the program handles the focus change late,
# together with the test's click that follows it, and the click would be lost.
export SDL_MOUSE_FOCUS_CLICKTHROUGH=1

# start_program PROGRAM TITLE: starts the program with its report in
# $work/report and its errors in $work/stderr; waits for its window of that
# title and for the window to hold the input focus (the program gives it the
# focus itself, there being no window manager); sets $wid to the window and
# $X, $Y to where it is.
start_program() {
  "$1" >"$work/report" 2>"$work/stderr" &
  program_pid=$!
  wait_until visible_window "$2" || give_up "no window \"$2\""
  wid=$found
  wait_until has_focus "$wid" || give_up "the window \"$2\" did not get the input focus"
  eval "$(xdotool getwindowgeometry --shell "$wid")"
}
