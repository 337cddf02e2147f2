#!/usr/bin/env bash
# Runs every benchmark of the project and prints one table at the end.
# Whole-process figures come from /usr/bin/time -v, micro-figures from the
# Google Benchmark programs. `make bench` calls this after building.
# Usage: run_benchmarks.sh BUILD_DIR
set -eu
build=${1:?usage: run_benchmarks.sh BUILD_DIR}
bin=$build/bin
here=$(cd "$(dirname "$0")" && pwd)
export LC_ALL=C SDL_AUDIODRIVER=dummy

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rows=$work/rows
: >"$rows"
row() { printf '%s\t%s\t%s\n' "$1" "$2" "$3" >>"$rows"; }

# --- The archive: the sample material when it is built, else one generated
# to the size of a full module.
if [ -f "$bin/kel_Brevanto.dat" ]; then
  programDir=$bin
  archiveNote="sample material ($bin/kel_Brevanto.dat)"
else
  programDir=$work/program
  mkdir -p "$programDir"
  "$bin/make-bench-archive" "$programDir/kel_Brevanto.dat" >/dev/null
  archiveNote="generated: 400 nouns, 400 pictures of ~30 kB, 800 recordings (make material builds the sample)"
fi
archiveMb=$(awk -v b="$(stat -c %s "$programDir/kel_Brevanto.dat")" 'BEGIN { printf "%.1f", b / 1048576 }')

# The log is written as in real use: the maker's folder exists.
export APPDATA=$work/appdata
mkdir -p "$APPDATA/Velmor/Tarnilo"

# --- InitializeScriptForms: five process starts, the median time of the
# call itself, the process's peak memory, and the baseline without the call.
# Before the call each start does the process's font set-up, as the host's
# window does before it initialises the module (init-forms-run says how);
# its time is a row of its own, and five more starts give the call with the
# set-up left inside it.
if [ -x /usr/bin/time ]; then
  times=()
  setups=()
  peak=0
  for _ in 1 2 3 4 5; do
    /usr/bin/time -v -o "$work/time" "$bin/init-forms-run" "$bin/kel_Brevanto.so" "$programDir" >"$work/init"
    times+=("$(awk '$1 == "init_ms" { print $2 }' "$work/init")")
    setups+=("$(awk '$1 == "font_setup_ms" { print $2 }' "$work/init")")
    kb=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/time")
    [ "$kb" -gt "$peak" ] && peak=$kb
    # "m:ss.cc" (or "h:mm:ss") in seconds
    wall=$(awk -F': ' '/Elapsed \(wall clock\)/ { n = split($2, p, ":"); s = 0; for (i = 1; i <= n; ++i) s = s * 60 + p[i]; printf "%.2f s", s }' "$work/time")
  done
  median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 3p)
  setupMedian=$(printf '%s\n' "${setups[@]}" | sort -n | sed -n 3p)
  withSetup=()
  for _ in 1 2 3 4 5; do
    "$bin/init-forms-run" "$bin/kel_Brevanto.so" "$programDir" --font-setup-in-init >"$work/init"
    withSetup+=("$(awk '$1 == "init_ms" { print $2 }' "$work/init")")
  done
  withSetupMedian=$(printf '%s\n' "${withSetup[@]}" | sort -n | sed -n 3p)
  /usr/bin/time -v -o "$work/time" "$bin/init-forms-run" "$bin/kel_Brevanto.so" "$programDir" --no-init
  base=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/time")
  row "Process's font set-up (fontconfig), before the module" "${setupMedian} ms" "median of the same 5 starts; the host's window does it before InitializeScriptForms"
  row "InitializeScriptForms: time of the call" "${median} ms" "median of 5 process starts, first call in the process, after the font set-up"
  row "InitializeScriptForms: the call with the font set-up in it" "${withSetupMedian} ms" "median of 5 more starts, init-forms-run --font-setup-in-init"
  row "InitializeScriptForms: peak memory of the process" \
      "$(awk -v p="$peak" -v b="$base" 'BEGIN { printf "%.1f MB (%.1f MB more than without the call)", p / 1024, (p - b) / 1024 }')" \
      "/usr/bin/time -v, maximum resident set size"
  row "InitializeScriptForms: whole process, wall time" "$wall" "/usr/bin/time -v, load, init, finalise, exit"
else
  row "InitializeScriptForms" "not measured" "needs /usr/bin/time (Debian package time)"
fi

# --- The idle toolkit demo in a real window.
idle=$(bash "$here/idle_cpu_under_xvfb.sh" "$bin/toolkit-demo" 10 || true)
case $idle in
  *"s of CPU time"*) row "Idle toolkit demo: CPU time over 10 s" "$(sed -E 's/.*: ([0-9.]+) s of CPU time/\1 s/' <<<"$idle")" "under Xvfb, bench/idle_cpu_under_xvfb.sh" ;;
  *) row "Idle toolkit demo: CPU time over 10 s" "skipped" "${idle:-the demo did not run}" ;;
esac

# --- Google Benchmark programs: name, label and time per iteration.
micro() {
  local program=$1 name=$2 title=$3
  if [ ! -x "$bin/$program" ]; then
    row "$title" "not built" "needs Google Benchmark (libbenchmark-dev)"
    return
  fi
  [ -f "$work/$program.csv" ] ||
    BENCH_ARCHIVE=$programDir/kel_Brevanto.dat "$bin/$program" --benchmark_format=csv >"$work/$program.csv" 2>/dev/null
  local line
  line=$(awk -F, -v n="\"$name\"" '$1 == n { gsub(/"/, "", $8); printf "%.3f %s\t%s", $3, $5, ($8 == "" ? "" : ", " $8) }' "$work/$program.csv")
  if [ -z "$line" ]; then
    row "$title" "failed" "$program $name gave no figure"
    return
  fi
  row "$title" "${line%%$'\t'*}" "$program ${name}${line#*$'\t'}"
}
micro picture_bench BM_JpegDecode512 "JPEG decode, 512 x 384 picture"
micro picture_bench BM_JpegDecodeAndScale512/400 "JPEG decode + scale to 400 x 300"
micro picture_bench BM_JpegDecodeAndScale512/800 "JPEG decode + scale to 800 x 600"
micro picture_bench BM_JpegDecodeAndScale2048 "JPEG 2048 x 1536 decoded into 400 x 300"
micro picture_bench BM_Scale512/400 "Scaling step alone, 512 x 384 to 400 x 300"
micro chooser_bench BM_ChooserOpen5000 "File chooser opened on 5000 pictures, first frame"
micro chooser_bench BM_ChooserKeyDown5000 "File chooser, one key down in 5000 pictures, redraw"
micro chooser_bench BM_ChooserPreview4000 "File chooser preview of a 4000 x 3000 photograph"
micro definition_bench BM_DefinitionLoad400 "Definition-file load, 400 nouns"
micro definition_bench BM_DefinitionLoadOneSection40000 "Definition-file load, one section of 40,000 nouns"
micro definition_bench BM_DefinitionLoadArchive "Definition-file load, the archive's own"
micro definition_bench BM_MissingResources400 "Missing-resource check, 400 nouns"

# --- The exercise screen through the loaded module, with a full redraw by
# the off-screen renderer after each path (a 1024 x 768 screen).
screen() {
  local name=$1 title=$2
  if [ ! -x "$bin/screen_bench" ]; then
    row "$title" "not built" "needs Google Benchmark (libbenchmark-dev)"
    return
  fi
  [ -f "$work/screen.csv" ] ||
    "$bin/screen_bench" "$bin/kel_Brevanto.so" "$programDir" 1024x768 --benchmark_format=csv >"$work/screen.csv" 2>/dev/null || true
  # Mean wall time per iteration and the counter cpu_ms (the thread's CPU
  # time for the same work); with a fourth argument, the counters window_ms
  # and window_cpu_ms instead (the frame a window paints). Counter columns
  # are found by their names in the header.
  local line wall=real_time cpu=cpu_ms
  [ -n "${4:-}" ] && { wall=window_ms; cpu=window_cpu_ms; }
  line=$(awk -F, -v n="\"$name\"" -v w="$wall" -v c="$cpu" '
    NR == 1 || $1 == "name" { for (i = 1; i <= NF; ++i) { h = $i; gsub(/"/, "", h); col[h] = i }; next }
    $1 == n && $col["error_occurred"] == "" && $col[w] != "" { printf "%.3f %s\t%.3f", $col[w], $col["time_unit"], $col[c] }' "$work/screen.csv")
  if [ -z "$line" ]; then
    row "$title" "failed" "screen_bench $name gave no figure"
    return
  fi
  row "$title" "${line%%$'\t'*}" "screen_bench ${name%%/*}, mean of the iterations, CPU ${line#*$'\t'} ms; $3"
}
screen BM_PresentTask/iterations:150/manual_time "Presenting one task (draw, picture, layout, fonts)" \
       "the timer step that presents the next task, then a full redraw"
screen BM_PresentTask/iterations:150/manual_time "Presenting one task, the window's frame" \
       "the same step, then the frame a window paints (what changed, on a kept surface)" window
screen BM_KeyLetter/manual_time "Handling one key (letter, refresh, redraw)" \
       "letter key down and up, then a full redraw"
screen BM_KeyLetter/manual_time "Handling one key, the window's frame" \
       "the same key, then the frame a window paints (what changed, on a kept surface)" window
screen BM_Redraw/manual_time "Redrawing the exercise screen (in both above)" \
       "the off-screen renderer drawing the whole 1024 x 768 form"
screen BM_RedrawKeptRenderer/manual_time "Redrawing it onto a kept renderer" \
       "the same drawing without a new surface per frame, as a window draws"

# --- The whole host process in real windows under Xvfb: start-up, idle
# windows, keys, memory (bench/host_window_under_xvfb.sh).
hostRun() {
  bash "$here/host_window_under_xvfb.sh" "$bin/tarnilo-host" "$programDir" "$@" 2>&1 || true
}
hostRows=$( { hostRun start; hostRun window 10 100; hostRun fullscreen 10 | sed 's/^idle exercise screen/idle full-screen exercise screen/'; } )
hostRow() {
  local label=$1 title=$2 how=$3 line
  line=$(grep "^$label" <<<"$hostRows" | head -n 1 || true)
  if [ -n "$line" ] && ! grep -q "not trusted" <<<"$hostRows"; then
    row "$title" "${line#*: }" "under Xvfb, bench/host_window_under_xvfb.sh; $how"
  else
    row "$title" "skipped" "${line:-$(head -n 1 <<<"$hostRows")}"
  fi
}
hostRow "first frame presented" "Host: start to its first frame, as the host reports it" "median of 5 starts, TARNILO_REPORT_FIRST_FRAME=1, nothing else on the display"
hostRow "first window drawn" "Host: start to its first window drawn, seen from outside" "median of 5 more starts, xdotool and xwd polls included"
hostRow "idle host window" "Idle host window: CPU time over 10 s" "all threads, /proc/PID/task/*/schedstat"
hostRow "idle exercise screen" "Idle exercise screen (1024 x 768 window): CPU over 10 s" "all threads, /proc/PID/task/*/schedstat"
hostRow "idle full-screen exercise screen" "Idle exercise screen (full screen 1280 x 1024): CPU over 10 s" "all threads, /proc/PID/task/*/schedstat"
hostRow "one key" "One key in the window (letter + Backspace pairs)" "CPU of all threads per key, idle taken off, 200 keys"
hostRow "peak memory" "Peak memory of a training in a window" "VmHWM of the host, /proc"
hostRow "threads" "Threads of the host during a training" "/proc/PID/task"

# --- Page faults per frame: the counters window_faults (the path and the
# frame a window paints) and frame_faults (the frame alone) of screen_bench.
faults() {
  local name=$1 title=$2 line
  line=$(awk -F, -v n="\"$name\"" '
    NR == 1 || $1 == "name" { for (i = 1; i <= NF; ++i) { h = $i; gsub(/"/, "", h); col[h] = i }; next }
    $1 == n && $col["error_occurred"] == "" && $col["window_faults"] != "" { printf "%.1f\t%.1f", $col["window_faults"], $col["frame_faults"] }' "$work/screen.csv" 2>/dev/null)
  if [ -z "$line" ]; then
    row "$title" "failed" "screen_bench $name gave no figure"
    return
  fi
  row "$title" "${line%%$'\t'*}" "screen_bench ${name%%/*}, minor page faults of the thread (getrusage) per iteration, the frame alone ${line#*$'\t'}"
}
faults BM_PresentTask/iterations:150/manual_time "Presenting one task, the window's frame: page faults"
faults BM_KeyLetter/manual_time "Handling one key, the window's frame: page faults"

# --- The start of a sound on SDL's dummy device (bench/sound_start_run.cpp).
if [ -x "$bin/sound-start-run" ]; then
  sounds=$("$bin/sound-start-run" 25 2>&1 || true)
  for kind in "device open" "after silence" "while the device closes"; do
    line=$(grep "^start of a sound.*$kind" <<<"$sounds" || true)
    how="sound-start-run, median of 25 (and max), SDL_AUDIODRIVER=dummy: 2048 frames a buffer"
    [ "$kind" = "while the device closes" ] && how="$how; the dummy driver gives one device at a time, so the sound waits for the close"
    row "Start of a sound ($kind), request to first sample" "${line:+${line#*: median }}" "$how"
  done
  # SDL's disk driver gives a program more than one device, as a desktop's
  # sound server does, and takes its buffers at the same pace.
  sounds=$(SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound.raw" "$bin/sound-start-run" 25 2>/dev/null || true)
  line=$(grep "^start of a sound while the device closes" <<<"$sounds" || true)
  row "Start of a sound (while the device closes, more than one device)" "${line:+${line#*: median }}" \
      "sound-start-run, median of 25 (and max), SDL_AUDIODRIVER=disk: another device opens beside the closing one"
fi

# --- The floor: the host's therapist window and a bare SDL2 window started in
# turn in the same run (bench/floor_under_xvfb.sh): start to first frame,
# libraries mapped then, idle CPU and memory at rest.
floorRows=$(bash "$here/floor_under_xvfb.sh" "$programDir" 10 7 3 host="$bin/tarnilo-host" bare="$bin/bare-sdl-window" 2>/dev/null || true)
floorRow() {  # FIGURE TITLE UNIT HOW
  local host bare
  host=$(awk -v f="host $1: " 'index($0, f) == 1 { v = substr($0, length(f) + 1); sub(/ .*/, "", v); print v }' <<<"$floorRows")
  bare=$(awk -v f="bare $1: " 'index($0, f) == 1 { v = substr($0, length(f) + 1); sub(/ .*/, "", v); print v }' <<<"$floorRows")
  if [ -z "$host" ] || [ -z "$bare" ] || [ "$host" = none ] || [ "$bare" = none ]; then
    row "$2" "skipped" "${floorRows:-floor_under_xvfb.sh gave no figure}"
    return
  fi
  row "$2" "$(awk -v h="$host" -v b="$bare" -v u="$3" 'BEGIN { r = b > 0 ? sprintf("%.2fx", h / b) : "-"; printf "%s%s (floor %s%s, %s)", h, u, b, u, r }')" \
      "under Xvfb, bench/floor_under_xvfb.sh; $4"
}
floorRow start "Host window: start to first frame, beside the floor" " ms" "median of 7 starts of each, taken in turn with the bare SDL window; as each reports it"
floorRow libraries "Host window: libraries mapped at the first frame" "" "shared objects in /proc/PID/maps at the first frame, median of the same starts"
floorRow "idle CPU" "Host's therapist window: idle CPU over 10 s, beside the floor" " ms" "median of 3 runs of each in turn, all threads read every 0.2 s (bench/thread_cpu.sh), from 2 s after the first frame"
floorRow "memory at rest" "Host's therapist window: memory at rest, beside the floor" " MB" "VmRSS after those 10 s idle (10^6 bytes), median of the same runs"

# --- Years of results: the host with a store of 4 and one of 110,000
# trainings, on the file and (when scripts/with-test-postgres names a server)
# on PostgreSQL. BENCH_BEFORE=REV (e.g. make bench BENCH_BEFORE=main) builds
# the host of that revision from this repository too and measures both in
# this run.
beforeHost=
if [ -n "${BENCH_BEFORE:-}" ]; then
  repo=$(cd "$here/.." && pwd)
  mkdir -p "$work/before-src"
  if git -C "$repo" archive "$BENCH_BEFORE" | tar -x -C "$work/before-src" &&
     cmake -S "$work/before-src" -B "$work/before-build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null &&
     cmake --build "$work/before-build" --target tarnilo-host >/dev/null; then
    cp "$bin/kel_Brevanto.so" "$work/before-build/bin/"  # the same module for both
    beforeHost=$work/before-build/bin/tarnilo-host
  else
    row "Years of results: the host of $BENCH_BEFORE" "not built" "BENCH_BEFORE names no revision that builds"
  fi
fi
bash "$here/years_of_results.sh" "$bin/tarnilo-host" "$programDir" $beforeHost >>"$rows" 2>/dev/null || true

# --- The table.
echo
echo "Benchmarks ($(uname -m), $(nproc) cores); archive: $archiveNote, ${archiveMb} MB"
awk -F'\t' '
  { a[NR] = $1; b[NR] = $2; c[NR] = $3
    if (length($1) > wa) wa = length($1); if (length($2) > wb) wb = length($2) }
  END {
    printf "| %-*s | %-*s | %s\n", wa, "figure", wb, "value", "how"
    printf "|-%s-|-%s-|-----\n", sprintf("%*s", wa, "") , sprintf("%*s", wb, "")
    for (i = 1; i <= NR; ++i) printf "| %-*s | %-*s | %s\n", wa, a[i], wb, b[i], c[i]
  }' "$rows" | sed -E '2s/ /-/g'
