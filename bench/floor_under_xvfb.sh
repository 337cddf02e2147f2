#!/usr/bin/env bash
# Whole programs in a real 1024x768 window under Xvfb, beside one another in
# the same run: the host's therapist window and the floor, a bare SDL2
# program (bare-sdl-window: one window, SDL's software renderer, one frame).
# The programs start in turn (one of each, again and again), so that a busy
# moment of the machine falls on all of them alike; each figure is the
# median of its program's starts.
#
#   start      from starting the program to its first frame, as it reports it
#              (TARNILO_REPORT_FIRST_FRAME=1, loading included), with nothing
#              else on the display; STARTS starts of each
#   libraries  the shared objects mapped at that first frame (/proc/PID/maps,
#              read as soon as the frame is reported)
#   rest       the program left alone: after 2 s to settle, the CPU time of
#              all its threads over SECONDS (/proc/PID/task/*/schedstat) and
#              then its resident memory (VmRSS); RESTS runs of each
#
# Each program is given as NAME=PATH; a PATH ending in tarnilo-host is run as
# the host (--windowed 1024x768, its own folder as the program folder, a store
# with one patient), any other with the argument 1024x768. Prints
# "NAME start: N ms", "NAME libraries: N", "NAME idle CPU: N ms" (per
# SECONDS) and "NAME memory at rest: N MB" (10^6 bytes), or one line with
# "skipped" without Xvfb. As root the programs run as nobody (see
# host_window_under_xvfb.sh).
# Usage: floor_under_xvfb.sh PROGRAM_DIR SECONDS STARTS RESTS NAME=PATH...
set -eu
programDir=$1
seconds=$2
starts=$3
rests=$4
shift 4
command -v Xvfb >/dev/null || { echo "Xvfb missing: skipped"; exit 0; }
. "$(dirname "$0")/thread_cpu.sh"

. "$(dirname "$0")/bench_session.sh"
mkdir -p "$work/data"
own "$work/data"

names=()
declare -A paths
for spec in "$@"; do
  names+=("${spec%%=*}")
  paths[${spec%%=*}]=${spec#*=}
done

# A store with one patient, for the host's window to start with it chosen.
for name in "${names[@]}"; do
  case ${paths[$name]} in
    *tarnilo-host)
      echo info >"$work/script"
      "${asUser[@]}" "${paths[$name]}" --headless --script "$work/script" --program-dir "$programDir" \
        --data "$work/data" --patient Bench >/dev/null
      break ;;
  esac
done

Xvfb -displayfd 3 -screen 0 1280x1024x24 -br -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start: skipped"; exit 0; }
export DISPLAY=":$(cat "$work/display")"
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
# The programs start in a UTF-8 locale, as on any desktop: there libX11 reads
# the locale's compose table (thousands of lines) when a window program opens
# its input method, which the host keeps a cache of and the bare program reads
# each time. In the C locale (make bench sets LC_ALL=C) there is next to no
# table, and the bare program starts 4 to 6 ms sooner.
export LC_ALL=C.UTF-8

nowNs() { date +%s%N; }
# Starts NAME, waits for its first frame; sets frameMs and libraries.
startProgram() {
  local name=$1 path=${paths[$1]} start frame
  local args=(1024x768)
  case $path in
    # Each host with the module and material beside it, so that a build
    # before a change can run in turn with the one after.
    *tarnilo-host) args=(--windowed 1024x768 --program-dir "$(dirname "$path")" --data "$work/data") ;;
  esac
  : >"$work/stderr"
  start=$(nowNs)
  TARNILO_REPORT_FIRST_FRAME=1 "${asUser[@]}" "$path" "${args[@]}" >/dev/null 2>"$work/stderr" &
  pid=$!
  for _ in $(seq 2000); do
    grep -q '^first frame presented: ' "$work/stderr" && break
    sleep 0.005
  done
  libraries=$(awk '$6 ~ /\.so/ { print $6 }' "/proc/$pid/maps" 2>/dev/null | sort -u | wc -l)
  frame=$(awk '/^first frame presented: / { print $4; exit }' "$work/stderr")
  frameMs=
  [ -n "$frame" ] && frameMs=$(( (frame - start) / 1000000 ))
}
# After each stop the display is left alone for a moment before the next
# start. A start right after another program's end was 8 to 15 ms faster or
# slower depending on which program had ended (measured with two copies of
# each program in turn), which favoured whichever program came after the
# host; with the pause each program starts as after any other.
settleSeconds=0.5
stopProgram() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=
  sleep "$settleSeconds"
}
record() { echo "$3" >>"$work/$1.$2"; }  # NAME FIGURE VALUE
median() { [ -s "$1" ] && sort -n "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }' || echo "none"; }

for _ in $(seq "$starts"); do
  for name in "${names[@]}"; do
    startProgram "$name"
    [ -n "$frameMs" ] && record "$name" start "$frameMs" && record "$name" libraries "$libraries"
    stopProgram
  done
done
for _ in $(seq "$rests"); do
  for name in "${names[@]}"; do
    startProgram "$name"
    if [ -n "$frameMs" ]; then
      sleep 2
      record "$name" idle "$(awk -v ns="$(cpuOverNs "$pid" "$seconds")" 'BEGIN { printf "%.2f", ns / 1e6 }')"
      record "$name" rest "$(awk '/^VmRSS/ { printf "%.1f", $2 * 1.024 / 1000 }' "/proc/$pid/status")"
    fi
    stopProgram
  done
done

for name in "${names[@]}"; do
  echo "$name start: $(median "$work/$name.start") ms"
  echo "$name libraries: $(median "$work/$name.libraries")"
  echo "$name idle CPU: $(median "$work/$name.idle") ms"
  echo "$name memory at rest: $(median "$work/$name.rest") MB"
done
