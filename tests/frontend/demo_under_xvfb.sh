#!/usr/bin/env bash
# Starts the toolkit demo in a real window under Xvfb, types into its edit and
# clicks its check box with xdotool (a side button first, which must not
# click), and checks the demo's own report. Then keys: AltGr with a letter is
# Alt with that letter and still types it, the left Alt with a letter is a
# command and types nothing, Tab leads from the edit to the up-down's edit,
# where Up steps.
# The X server hands the demo its clicks and keys in the order they were
# made, so the steps follow each other without waits; the test waits for the
# report of the last one.
# Exits 77 (skipped) when Xvfb or xdotool is not installed.
# Usage: demo_under_xvfb.sh DEMO [SCREENSHOT.png]
set -u
demo=$1
shot=${2:-}
. "$(dirname "$0")/xvfb_session.sh"

start_program "$demo" "Toolkit"

# The edit "DemoEdit" is at (10, 215) 200x26, the check box at (10, 80).
xdotool mousemove --sync $((X + 60)) $((Y + 228)) click 1
xdotool type --delay 50 "kot"
# A side button (X button 8) is no left button: the box keeps its tick.
xdotool mousemove --sync $((X + 20)) $((Y + 92)) click 8
xdotool click 1
# Back into the edit, the caret after the text.
xdotool mousemove --sync $((X + 190)) $((Y + 228)) click 1
xdotool key ISO_Level3_Shift+a
xdotool key alt+b
xdotool key Tab
xdotool key Up
wait_until grep -q "^updown=" "$work/report"

if [ -n "$shot" ] && command -v import >/dev/null; then
  import -window root "$shot" 2>/dev/null || true
fi

status=0
reported "edit=kot" || { echo "typed text not reported"; status=1; }
reported "check=1" || { echo "check box tick not reported"; status=1; }
reported "check=0" && { echo "a side button clicked the check box"; status=1; }
reported "keydown=65 alt" || { echo "AltGr+A not reported as Alt+A"; status=1; }
reported "edit=kota" || { echo "text typed with AltGr not reported"; status=1; }
reported "keydown=66 alt" || { echo "Alt+B not reported"; status=1; }
reported "edit=kotab" && { echo "Alt+B typed a letter"; status=1; }
reported "enter=DemoNumber" || { echo "Tab did not reach the up-down's edit"; status=1; }
reported "updown=6" || { echo "Up in the up-down's edit did not step"; status=1; }
if [ $status -ne 0 ]; then
  show_output
else
  echo "typed text, tick and keys reported"
fi
exit $status
