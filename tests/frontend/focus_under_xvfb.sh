#!/usr/bin/env bash
# A kiosk station: an X server without a window manager. A message box takes
# the keyboard itself. After a message box and after a full-screen form in front (as a training stands in front of the
# host's window) have closed, the window behind must have the keyboard again:
# it holds the input focus, and typed text reaches its edit although the
# pointer is elsewhere (keys then go nowhere unless a window has the focus).
# The X server hands one program its input in the order it was made, so a
# click and the keys after it need no wait between them; what the test waits
# for is the program's report, its windows and the input focus.
# Exits 77 (skipped) when Xvfb or xdotool is not installed.
# Usage: focus_under_xvfb.sh DEMO
set -u
demo=$1
. "$(dirname "$0")/xvfb_session.sh"

start_program "$demo" "Toolkit"

# A click into the edit (at 10, 215; the caret after its text), and the
# pointer off the window again: a click gives no input focus.
into_edit() {
  xdotool mousemove --sync $((X + 190)) $((Y + 228)) click 1
  xdotool mousemove --sync 2 2
}
status=0
# $1: the report line of the closing, $2: what closed, $3: text to type,
# $4: the report line of the edit's text then.
keyboard_is_back() {
  wait_until reported "$1" || give_up "$2 did not close"
  wait_until has_focus "$wid" ||
    { echo "after $2 the input focus is on window $(xdotool getwindowfocus 2>/dev/null || echo none), not $wid"; status=1; }
  into_edit
  xdotool type --delay 50 "$3"
  wait_until reported "$4" || { echo "text typed after $2 did not reach the window"; status=1; }
}

# The message box (its button at 400, 260).
xdotool mousemove --sync $((X + 455)) $((Y + 276)) click 1
wait_until visible_window "^Komunikat$" || give_up "no message box"
box=$found
# With no window manager the box takes the keyboard itself; keys typed while
# it is up are its own (none reaches the demo's form, then or after), and
# Return answers it. The pointer rests outside the demo's window.
wait_until has_focus "$box" || give_up "the message box did not get the input focus"
xdotool mousemove --sync 2 2
xdotool type --delay 50 "ab"
xdotool key Return
keyboard_is_back "message=closed" "the message box" kot "edit=kot"
if grep -qE "^keydown=(65|66)$" "$work/report"; then
  echo "keys typed while the message box was up reached the window behind it"
  status=1
fi

# The form in front (the button at 520, 260), closed with Esc once it holds
# the input focus.
xdotool mousemove --sync $((X + 575)) $((Y + 276)) click 1
wait_until reported "front=shown" || give_up "the form in front did not open"
wait_until visible_window "^Okno z przodu$" || give_up "the form in front has no window"
wait_until has_focus "$found" || give_up "the form in front did not get the input focus"
xdotool mousemove --sync 2 2
xdotool key Escape
keyboard_is_back "front=closed" "the form in front" ek "edit=kotek"

if [ $status -ne 0 ]; then
  show_output
else
  echo "the keyboard comes back after a message box and after a form in front"
fi
exit $status
