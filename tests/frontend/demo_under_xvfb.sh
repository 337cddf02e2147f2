#!/usr/bin/env bash
# Starts the toolkit demo in a real window under Xvfb, types into its edit and
# clicks its check box with xdotool (a side button first, which must not
# click), and checks the demo's own report. Then keys: AltGr with a letter is
# Alt with that letter and still types it, the left Alt with a letter is a
# command and types nothing, Tab leads from the edit to the up-down's edit,
# where Up steps.
# Exits 77 (skipped) when Xvfb or xdotool is not installed.
# Usage: demo_under_xvfb.sh DEMO [SCREENSHOT.png]
set -u
demo=$1
shot=${2:-}
. "$(dirname "$0")/xvfb_session.sh"

start_program "$demo" "Toolkit"

sleep 0.5
# The edit "DemoEdit" is at (10, 215) 200x26, the check box at (10, 80).
xdotool mousemove --sync $((X + 60)) $((Y + 228)) click 1
sleep 0.3
xdotool type --delay 50 "kot"
sleep 0.3
# A side button (X button 8) is no left button: the box keeps its tick.
xdotool mousemove --sync $((X + 20)) $((Y + 92)) click 8
sleep 0.2
xdotool click 1
sleep 0.3
# Back into the edit, the caret after the text.
xdotool mousemove --sync $((X + 190)) $((Y + 228)) click 1
sleep 0.3
xdotool key ISO_Level3_Shift+a
sleep 0.2
xdotool key alt+b
sleep 0.2
xdotool key Tab
sleep 0.2
xdotool key Up
for _ in $(seq 30); do grep -q '^updown=' "$work/report" && break; sleep 0.1; done

if [ -n "$shot" ] && command -v import >/dev/null; then
  import -window root "$shot" 2>/dev/null || true
fi

status=0
grep -q '^edit=kot$' "$work/report" || { echo "typed text not reported"; status=1; }
grep -q '^check=1$' "$work/report" || { echo "check box tick not reported"; status=1; }
grep -q '^check=0$' "$work/report" && { echo "a side button clicked the check box"; status=1; }
grep -q '^keydown=65 alt$' "$work/report" || { echo "AltGr+A not reported as Alt+A"; status=1; }
grep -q '^edit=kota$' "$work/report" || { echo "text typed with AltGr not reported"; status=1; }
grep -q '^keydown=66 alt$' "$work/report" || { echo "Alt+B not reported"; status=1; }
grep -q '^edit=kotab$' "$work/report" && { echo "Alt+B typed a letter"; status=1; }
grep -q '^enter=DemoNumber$' "$work/report" || { echo "Tab did not reach the up-down's edit"; status=1; }
grep -q '^updown=6$' "$work/report" || { echo "Up in the up-down's edit did not step"; status=1; }
if [ $status -ne 0 ]; then
  echo "--- report"; cat "$work/report"; echo "--- stderr"; cat "$work/stderr"
else
  echo "typed text, tick and keys reported"
fi
exit $status
