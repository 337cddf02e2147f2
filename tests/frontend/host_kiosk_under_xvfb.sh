#!/usr/bin/env bash
# The therapist's window on a kiosk station: an X server without a window
# manager. A message box takes the keyboard by itself (the keys typed while
# it is up are its own) and Return or Escape answers it; Ctrl+Q and the
# "Zakończ" button (Alt+K) ask whether to leave, and yes ends the program
# with exit status 0. Every step waits for a window or the input focus.
# Exits 77 (skipped) when Xvfb or xdotool is not installed.
# Usage: host_kiosk_under_xvfb.sh HOST MODULE
set -u
host=$1
module=$2
. "$(dirname "$0")/xvfb_session.sh"

# A small material archive: a count, then per entry 4 bytes to skip, the
# name, its offset, size and kind (little-endian), then the data.
definition=$'POZIOM\n1 szczeka pies\n1 miauczy kot\n'
le32() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $((($1 >> 8) & 255)))\\x00\\x00"; }
mkdir -p "$work/program" "$work/data" "$work/appdata" "$work/home"
{
  le32 1
  le32 0
  printf 'kel_Brevanto.txt\0'
  le32 37
  le32 ${#definition}
  le32 255
  printf '%s' "$definition"
} >"$work/program/kel_Brevanto.dat"
cat >"$work/host" <<SCRIPT
#!/usr/bin/env bash
export APPDATA="$work/appdata" HOME="$work/home"
exec "$host" --module "$module" --program-dir "$work/program" --data "$work/data"
SCRIPT
chmod +x "$work/host"

start_program "$work/host" "^Tarnilo "
# The boxes have the caption "Tarnilo", the window its version after it.
box_up() { visible_window "^Tarnilo$"; }
box_gone() { ! visible_window "^Tarnilo$"; }
ended() { ! kill -0 "$program_pid" 2>/dev/null; }
status=0

# $1: what opened the box.
box_has_keyboard() {
  wait_until box_up || give_up "no message box after $1"
  box=$found
  wait_until has_focus "$box" || give_up "the message box after $1 did not get the input focus"
}
keyboard_is_back() {
  wait_until box_gone || give_up "the message box after $1 did not close"
  wait_until has_focus "$wid" || give_up "after the box of $1 the window did not get the keyboard back"
}

# "Dodaj pacjenta" (Alt+D) with no name: a box that says so. Letters typed
# meanwhile are the box's; Return answers it.
xdotool key alt+d
box_has_keyboard "Alt+D"
xdotool type --delay 50 "abc"
xdotool key Return
keyboard_is_back "Alt+D"

# Ctrl+Q asks; Escape stays.
xdotool key ctrl+q
box_has_keyboard "Ctrl+Q"
xdotool key Escape
keyboard_is_back "Ctrl+Q"
kill -0 "$program_pid" 2>/dev/null || give_up "the program ended on Escape"

# "Zakończ" (Alt+K) asks; Return says yes and the program ends.
xdotool key alt+k
box_has_keyboard "Alt+K"
xdotool key Return
wait_until ended || give_up "the program did not end after yes"
wait "$program_pid"
code=$?
program_pid=
if [ "$code" -ne 0 ]; then
  echo "the program ended with exit status $code"
  status=1
  show_output
else
  echo "on a station without a window manager the boxes take the keyboard and Zakończ ends the program"
fi
exit $status
