#!/usr/bin/env bash
# The patient's own words in the therapist's window under Xvfb, from the
# keyboard and the mouse as a therapist works: a patient added, "Słowa
# pacjenta…" (Alt+W) opened, a word added (Alt+D) with its photo from the
# file chooser (Alt+W there, End, Alt+O) and a recording from the microphone
# ("Nagraj", Alt+G, then "Zatrzymaj", Alt+T, once the voice has been heard),
# saved (Alt+I); the word is then in the store (read back with --own-words
# list) with its recording, the silence around the voice trimmed. The
# microphone is SDL's disk audio driver, which captures from a file of raw
# samples at a real device's pace: half a second of silence, 1.5 s of noise
# for the voice, then silence. The material "tylko własne słowa" is chosen
# and a training started with it shows the photo, and its result says it
# used the own words. With TARNILO_HOST_SCREENSHOTS naming a folder, the
# screen is saved there at each step (own-words-xvfb-*.png). Every step waits
# for a window, a line, a file read or a change on the screen.
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick is not installed.
# Usage: host_own_words_under_xvfb.sh HOST MODULE
set -u
host=$1
module=$2
command -v convert >/dev/null && command -v import >/dev/null || { echo "ImageMagick missing: skipped"; exit 77; }
. "$(dirname "$0")/xvfb_session.sh"

# A small material archive (see host_kiosk_under_xvfb.sh).
definition=$'POZIOM\n1 szczeka pies\n1 miauczy kot\n'
le32() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $((($1 >> 8) & 255)))\\x00\\x00"; }
mkdir -p "$work/program" "$work/data" "$work/appdata" "$work/home" "$work/cache"
{
  le32 1
  le32 0
  printf 'kel_Brevanto.txt\0'
  le32 37
  le32 ${#definition}
  le32 255
  printf '%s' "$definition"
} >"$work/program/kel_Brevanto.dat"
# The one file of the home folder, where the chooser opens: a photo.
convert -size 1200x900 gradient:'#6fa8dc-#6aa84f' -fill '#ffd966' -draw 'circle 900,220 990,220' \
  "$work/home/kubek.png" || give_up "no photo made"
# The microphone: SDL's disk audio driver (in place of the session's dummy
# one) reads the samples of its capture device from a raw file in the format
# the host asks for (mono, signed 16-bit little-endian, 22050 Hz), from the
# file's start at each recording and at the pace of a real device, and gives
# silence after the file's end; what the host plays goes to a file. The voice
# is noise from /dev/urandom; the silence after it is long enough that the
# test sees the file being read.
rate=22050
voice=$work/voice.raw
{
  head -c $((rate * 2 / 2)) /dev/zero
  head -c $((rate * 2 * 3 / 2)) /dev/urandom
  head -c $((rate * 2 * 8)) /dev/zero
} >"$voice"
# Read up to half a second past the voice's end: the voice has been heard.
voice_heard_bytes=$((rate * 2 * 5 / 2))
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILEIN="$voice" SDL_DISKAUDIOFILE="$work/played.raw"
cat >"$work/host" <<SCRIPT
#!/usr/bin/env bash
export APPDATA="$work/appdata" HOME="$work/home" XDG_CACHE_HOME="$work/cache"
exec "$host" --module "$module" --program-dir "$work/program" --data "$work/data" "\$@"
SCRIPT
chmod +x "$work/host"

shots=${TARNILO_HOST_SCREENSHOTS:-}
shot() { [ -n "$shots" ] && import -window root "$shots/own-words-xvfb-$1.png" 2>/dev/null; true; }
window_up() { visible_window "$1"; }
window_gone() { ! visible_window "$1"; }

start_program "$work/host" "^Tarnilo "

# A patient: the name typed into its field (the second control), Enter adds.
xdotool key Tab
xdotool type --delay 30 "Ewa"
xdotool key Return
added() { "$work/host" --own-words list --patient Ewa >/dev/null 2>&1; }
wait_until added || give_up "the patient was not added"
shot patient
# (Titles matched by their ASCII letters: xdotool's patterns take no others.)
# The patient's words: the list, then the form of a new word.
xdotool key alt+w
wait_until window_up "pacjenta: Ewa$" || give_up "Alt+W opened no list of words"
list=$found
wait_until has_focus "$list" || give_up "the list of words did not get the keyboard"
xdotool key alt+d
wait_until window_up "^Nowe s.*pacjenta$" || give_up "Alt+D opened no form of a word"
form=$found
wait_until has_focus "$form" || give_up "the form of a word did not get the keyboard"
xdotool type --delay 30 "kubek"
# The photo from the chooser: its one file, opened.
xdotool key alt+w
wait_until window_up "^Wybierz zdj" || give_up "Alt+W opened no file chooser"
chooser=$found
wait_until has_focus "$chooser" || give_up "the chooser did not get the keyboard"
xdotool key End
shot chooser
xdotool key alt+o
wait_until window_gone "^Wybierz zdj" || give_up "the chooser did not close on Alt+O"
wait_until has_focus "$form" || give_up "the form of a word did not get the keyboard back"
# The recording: "Nagraj" opens the microphone, which reads the voice file
# through a descriptor of the host's; "Zatrzymaj" (the same button) once the
# voice and some silence after it have been read. The recording is taken
# beside the form: it is there when "Odsłuchaj" is enabled.
voice_open() {
  local fd
  for fd in /proc/"$program_pid"/fd/*; do
    [ "$(readlink "$fd" 2>/dev/null)" = "$voice" ] && { voice_fd=${fd##*/}; return 0; }
  done
  return 1
}
# Heard: read that far, or to the file's end (SDL closes it there).
voice_heard() {
  local pos
  [ "$(readlink "/proc/$program_pid/fd/$voice_fd" 2>/dev/null)" = "$voice" ] || return 0
  pos=$(sed -n 's/^pos:[[:space:]]*//p' "/proc/$program_pid/fdinfo/$voice_fd" 2>/dev/null)
  [ "${pos:-$voice_heard_bytes}" -ge "$voice_heard_bytes" ]
}
# "Odsłuchaj" (where the form puts it) enabled: its caption in black, which
# nothing else of the button is (the caption is grey while disabled).
recording_taken() {
  import -window "$form" "$work/form.png" 2>/dev/null &&
    convert "$work/form.png" -crop 180x42+210+258 -format %c histogram:info:- 2>/dev/null | grep -qi '#000000'
}
xdotool key alt+g
wait_until voice_open || give_up "Alt+G did not start a recording from SDL's disk audio driver"
wait_until voice_heard || give_up "the recording did not read the voice"
xdotool key alt+t
wait_until recording_taken || give_up "the recording was not taken (Alt+T)"
shot recording
# The photo is read beside the form; saving waits for nothing else.
listed() { "$work/host" --own-words list --patient Ewa 2>/dev/null | grep -q '"word":"kubek"'; }
saved() { window_gone "^Nowe s.*pacjenta$"; }
# Saved once the photo is read (at once, or when it comes).
xdotool key alt+i
wait_until saved || give_up "the word was not saved (Alt+I)"
wait_until listed || give_up "the word saved is not in the store"
# Its recording: the voice's 1.5 s with short margins, the silence trimmed
# (untrimmed it would be above 2.5 s).
seconds=$("$work/host" --own-words list --patient Ewa 2>/dev/null |
  sed -n 's/.*"word":"kubek".*"recordingSeconds":\([0-9.]*\).*/\1/p')
awk -v s="$seconds" 'BEGIN { exit !(s != "" && s >= 1.4 && s <= 2.2) }' ||
  give_up "the word's recording lasts \"$seconds\" s, not about 1.5 s"
shot list
xdotool key Escape
wait_until window_gone "pacjenta: Ewa$" || give_up "Escape did not close the list of words"
wait_until has_focus "$wid" || give_up "the window did not get the keyboard back"


# The material "tylko własne słowa": the list beside "materiał:" (where the
# window's layout puts it on this screen) opened by a click, its third item.
xdotool mousemove --window "$wid" 840 150 click 1
xdotool key Down Down Return
shot material
# A training with it (once the material is composed and the module started
# on it): a window that was not there before; Esc ends it.
visible_before=" $(xdotool search --onlyvisible --name '.*' 2>/dev/null | tr '\n' ' ') "
training_shown() {
  local w
  for w in $(xdotool search --onlyvisible --name '.*' 2>/dev/null); do
    [[ "$visible_before" == *" $w "* ]] || { training=$w; return 0; }
  done
  return 1
}
training_gone() { ! training_shown; }
xdotool key alt+r
wait_until training_shown || give_up "Alt+R started no training"
wait_until has_focus "$training" || give_up "the training did not get the keyboard"
# The first task comes after the countdown: the patient's photo, its sun
# (its yellow, near no other colour of the screen) in sight.
photo_shown() {
  import -window root "$work/screen.png" 2>/dev/null &&
    convert "$work/screen.png" -fuzz 3% -fill '#ff00ff' -opaque '#ffd966' -format %c histogram:info:- 2>/dev/null |
    grep -qi 'ff00ff'
}
wait_until photo_shown || give_up "the training did not show the patient's photo"
shot training
xdotool key Escape
wait_until training_gone || give_up "Escape did not end the training"
trained_own() { "$work/host" --export-csv - --patient Ewa 2>/dev/null | grep -q ',own,'; }
wait_until trained_own || give_up "the training's result does not say it used the own words"
shot end

echo "a word added in the window with its photo from the chooser and a recording of ${seconds} s is in the store, and trained with"
exit 0
