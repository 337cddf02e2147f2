# Sourced by the tests under Xvfb: starts a virtual display of its own (the
# server picks a free number) without a window manager, exports DISPLAY,
# and stops it, and the program in $program_pid, on exit. $work is a
# temporary folder for the test's files; start_program starts the program. Exits 77 (skipped) when Xvfb or
# xdotool is not installed.
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "Xvfb or xdotool missing: skipped"; exit 77; }

work=$(mktemp -d)
cleanup() {
  [ -n "${program_pid:-}" ] && kill "$program_pid" 2>/dev/null
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(cat "$work/display")"
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy

# start_program PROGRAM TITLE: starts the program with its report in
# $work/report (it prints "ready" when its window is up) and its errors in
# $work/stderr; sets $wid to its window of that title and $X, $Y to where
# the window is.
start_program() {
  "$1" >"$work/report" 2>"$work/stderr" &
  program_pid=$!
  for _ in $(seq 100); do grep -q '^ready' "$work/report" && break; sleep 0.1; done
  wid=$(xdotool search --sync --onlyvisible --name "$2" | head -n 1)
  [ -n "$wid" ] || { echo "no window \"$2\""; cat "$work/stderr"; exit 1; }
  eval "$(xdotool getwindowgeometry --shell "$wid")"
}
