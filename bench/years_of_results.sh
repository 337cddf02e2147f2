#!/usr/bin/env bash
# Years of results: the host with a store of 4 trainings and with one of
# 110,000 (one patient with 100,000, another with 10,000), on the SQLite file
# and, when TARNILO_TEST_PG names a server (scripts/with-test-postgres), on
# PostgreSQL. The large store is made in SQL in a few seconds: the program
# makes its schema and the patient, and one statement adds the trainings
# (each with a settings text of a real panel's length).
#
# Figures, each for both stores (the median of 3 starts where it is a start):
#   first frame   the time from starting the program (in a 1024 x 768 window
#                 under Xvfb, the patient with the trainings chosen, as the
#                 one last in use) to its first frame, as the host reports it
#                 (TARNILO_REPORT_FIRST_FRAME=1); on the file store once more
#                 with the day's backup due (the backups removed before each
#                 start);
#   peak memory   the window's VmHWM 3 s after its first frame (its history
#                 read, the check and the backup done);
#   export        --export-csv of all rows: wall time, peak memory (time -v);
#   report        --report-pdf of that patient: wall time, peak memory, the
#                 PDF's size and pages.
# With BEFORE_HOST (a host built from an earlier revision) every figure is
# measured with it too, in the same run, on a store made by it.
#
# Usage: years_of_results.sh HOST PROGRAM_DIR [BEFORE_HOST]
# Prints one line per figure: NAME<TAB>VALUE<TAB>HOW.
set -eu
host=$1
programDir=$2
before=${3:-}
for tool in Xvfb sqlite3 /usr/bin/time; do
  command -v "$tool" >/dev/null || { printf 'Years of results\tskipped\tneeds %s\n' "$tool"; exit 0; }
done

. "$(dirname "$0")/bench_session.sh"
export LC_ALL=C SDL_AUDIODRIVER=dummy
# What the host writes: its times, exports and reports.
out=$work/out
mkdir -p "$out"
own "$out"
runAs() { "${asUser[@]}" "$@"; }

# The settings text of a real panel, and the columns a training is written with.
props="BrevantoCBInfoPanel=poziom; BrevantoCBKategoria=Ludzie; BrevantoCBLiczbaPowtorzen=3; BrevantoCBSzybkosc=normalne; BrevantoCkBrakujaceLitery=1; BrevantoCkCofanie=0; BrevantoCkCzasReakcji=0; BrevantoCkCzasTreningu=1; BrevantoCkInformacjaWzrokowa=1; BrevantoCkInformacjaSluchowa=0; BrevantoCkKlawiatura=1; BrevantoCkLiczbaPoprawek=1; BrevantoCkLitera=1; BrevantoCkMysz=1; BrevantoCkPoziom=1; BrevantoCkPrezentacjaSluchowaSkojarzenia=1; BrevantoCkSkojarzenie=1; BrevantoCkZestawy=0; BrevantoEBrakujaceLitery=40; BrevantoECzasReakcji=1; BrevantoECzasTreningu=30; BrevantoELiczbaPoprawek=2; BrevantoEPoziom=9; BrevantoEPoziomNizszy=60; BrevantoEPoziomWyzszy=80; BrevantoRBAnaliza=1; BrevantoRBDetekcja=0; BrevantoCkPierwszaLitera=0; BrevantoCkPierwszaSylaba=0; BrevantoCkLiteryNaEkranie=0; BrevantoCkBrakujaceSamogloski=0; BrevantoCkRozsypanka=0; BrevantoCkPlynneKasowanie=0; BrevantoCkPanel=0; BrevantoCkEkranDotykowy=0; BrevantoRBPoziom=1; BrevantoRBZestawy=0; BrevantoEAktualny=60-80; "
columns="patient_id, module_id, StartTime, CzasPracy, PauseTime, HostValue1, HostValue2, LevelStart, LevelStop, Correct, Incorrect, Total, TimeExp, Pauses, SoundPlays, Corrections, Score, MinReaction, MaxReaction, MeanReaction, Script, Props, Percent, UsrBreak, result_id"
# SELECT list of training i of a patient: one every ~58 minutes from 2014 on.
values() {  # PATIENT_ID_SQL PREFIX CAST
  echo "$1, 'Brevanto', 41640.375 + i * 0.04, 0.0071, 0, 1, i + 1, 1 + i % 40, 2 + i % 40, 7, 3, 10, 1, 0, 2, 1, 40 - i % 80, 4, 31, 12.5, 'slowa-$2', '$props', 70, 0, '$2-' || i$3"
}

# --- Making the stores. A store is named by the arguments that choose it.
makeSqlite() {  # HOST DIR TRAININGS OTHERS
  local data=$2
  mkdir -p "$data"
  own "$data"
  echo info >"$work/script"
  runAs "$1" --headless --script "$work/script" --program-dir "$programDir" --data "$data" --patient Bench >/dev/null 2>&1
  sqlite3 "$data/tarnilo.sqlite" >/dev/null <<SQL
INSERT INTO patients(name, uid, name_key, last_used) VALUES ('Other', 'bench-other', 'other', 0);
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < $4 - 1)
  INSERT INTO trainings($columns) SELECT $(values "(SELECT id FROM patients WHERE name = 'Other')" other "") FROM n WHERE $4 > 0;
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < $3 - 1)
  INSERT INTO trainings($columns) SELECT $(values "(SELECT id FROM patients WHERE name = 'Bench')" bench "") FROM n;
UPDATE patients SET last_used = 99 WHERE name = 'Bench';
SQL
  own "$data"
}
makePg() {  # HOST CONNINFO SCHEMA TRAININGS OTHERS
  psql -q "$TARNILO_TEST_PG" -c "DROP SCHEMA IF EXISTS $3 CASCADE; CREATE SCHEMA $3" >/dev/null 2>&1
  echo info >"$work/script"
  runAs "$1" --headless --script "$work/script" --program-dir "$programDir" --store "$2" --patient Bench >/dev/null 2>&1
  psql -q "$TARNILO_TEST_PG" >/dev/null <<SQL
SET search_path = $3;
INSERT INTO patients(name, uid, name_key) VALUES ('Other', 'bench-other', 'other');
INSERT INTO trainings($columns) SELECT $(values "(SELECT id FROM patients WHERE name = 'Other')" other "::text") FROM generate_series(0, $5 - 1) AS i;
INSERT INTO trainings($columns) SELECT $(values "(SELECT id FROM patients WHERE name = 'Bench')" bench "::text") FROM generate_series(0, $4 - 1) AS i;
ANALYZE;
SQL
}

# --- The display.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -br -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { printf 'Years of results\tskipped\tXvfb did not start\n'; exit 0; }
export DISPLAY=":$(cat "$work/display")"
unset SDL_VIDEODRIVER

nowNs() { date +%s%N; }
median() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }

# Three starts of the window; "MS KB": the median first frame and peak memory.
# DUE: the day's backup is due at each start.
starts() {  # HOST DUE STORE_ARGS...
  local h=$1 due=$2 frames=() peaks=() start frame
  shift 2
  for _ in 1 2 3; do
    [ "$due" = due ] && rm -f "$2"/tarnilo.sqlite.bak*
    start=$(nowNs)
    TARNILO_REPORT_FIRST_FRAME=1 "${asUser[@]}" "$h" --windowed 1024x768 --program-dir "$programDir" "$@" \
      >/dev/null 2>"$work/stderr" &
    host_pid=$!
    for _ in $(seq 3000); do
      grep -q '^first frame presented: ' "$work/stderr" && break
      sleep 0.01
    done
    frame=$(awk '/^first frame presented: / { print $4; exit }' "$work/stderr")
    sleep 3
    peaks+=("$(awk '/^VmHWM/ { print $2 }' "/proc/$host_pid/status")")
    kill "$host_pid" 2>/dev/null || true
    wait "$host_pid" 2>/dev/null || true
    host_pid=
    [ -n "$frame" ] && frames+=("$(( (frame - start) / 1000000 ))")
  done
  [ "${#frames[@]}" -eq 3 ] || { echo "- -"; return; }
  echo "$(median "${frames[@]}") $(median "${peaks[@]}")"
}

# One command under time -v: "SECONDS MB".
timed() {
  runAs /usr/bin/time -v -o "$out/time" "$@" >/dev/null 2>"$work/cmd-stderr" || true
  awk -F': ' '/Elapsed \(wall clock\)/ { n = split($2, p, ":"); s = 0; for (i = 1; i <= n; ++i) s = s * 60 + p[i]; w = s }
              /Maximum resident set size/ { m = $2 / 1024 }
              END { printf "%.2f %.0f", w, m }' "$out/time"
}

# All figures of one host on one kind of store: lines "FIGURE VALUE...".
measure() {  # HOST KIND(sqlite|pg) TAG
  local h=$1 kind=$2 tag=$3 small big
  if [ "$kind" = sqlite ]; then
    small=(--data "$work/$tag-small")
    big=(--data "$work/$tag-big")
    makeSqlite "$h" "$work/$tag-small" 4 0
    makeSqlite "$h" "$work/$tag-big" 100000 10000
  else
    small=(--store "$TARNILO_TEST_PG options='-csearch_path=bench_${tag}_small'")
    big=(--store "$TARNILO_TEST_PG options='-csearch_path=bench_${tag}_big'")
    makePg "$h" "${small[1]}" "bench_${tag}_small" 4 0
    makePg "$h" "${big[1]}" "bench_${tag}_big" 100000 10000
  fi
  # A first start after the store was made (a migration, the day's backup) is not counted.
  starts "$h" no "${small[@]}" >/dev/null
  starts "$h" no "${big[@]}" >/dev/null
  echo "start-small $(starts "$h" no "${small[@]}")"
  echo "start-big $(starts "$h" no "${big[@]}")"
  [ "$kind" = sqlite ] && echo "due-big $(starts "$h" due "${big[@]}")"
  rm -f "$out/export.csv"
  echo "export-big $(timed "$h" --export-csv "$out/export.csv" "${big[@]}") $(( $(wc -l <"$out/export.csv") - 1 ))"
  for size in small big; do
    local args=("${small[@]}")
    [ "$size" = big ] && args=("${big[@]}")
    rm -f "$out/report.pdf"
    local t
    t=$(timed "$h" --report-pdf "$out/report.pdf" --patient Bench "${args[@]}")
    echo "report-$size $t $(stat -c %s "$out/report.pdf" 2>/dev/null || echo 0) $(pdfinfo "$out/report.pdf" 2>/dev/null | awk '/^Pages:/ { print $2 }')"
  done
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "-" || b == "-" || b == 0) print "-"; else printf "%.2f", a / b }'; }
field() { awk -v k="$2" -v n="$3" '$1 == k { print $n }' "$1"; }

report() {  # KIND TITLE
  local kind=$1 title=$2 how="bench/years_of_results.sh"
  local versions=(after)
  [ -n "$before" ] && versions=(before after)
  local f=$work/figures-$kind
  local first="" due="" mem="" exp="" rep=""
  for v in "${versions[@]}"; do
    local ss sb db ms mb eb es em er rs rb rbs rbp
    ss=$(field "$f-$v" start-small 2); sb=$(field "$f-$v" start-big 2)
    ms=$(field "$f-$v" start-small 3); mb=$(field "$f-$v" start-big 3)
    first+="${first:+; }$v $ss / $sb ms ($(ratio "$sb" "$ss")×)"
    mem+="${mem:+; }$v $(awk -v k="$ms" 'BEGIN { printf "%.0f", k / 1024 }') / $(awk -v k="$mb" 'BEGIN { printf "%.0f", k / 1024 }') MB (+$(awk -v a="$mb" -v b="$ms" 'BEGIN { printf "%.0f", (a - b) / 1024 }') MB)"
    if [ "$kind" = sqlite ]; then
      db=$(field "$f-$v" due-big 2)
      due+="${due:+; }$v $db ms ($(ratio "$db" "$ss")× the 4-training start)"
    fi
    es=$(field "$f-$v" export-big 2); em=$(field "$f-$v" export-big 3); er=$(field "$f-$v" export-big 4)
    exp+="${exp:+; }$v ${es} s, ${em} MB, ${er} rows"
    rs=$(field "$f-$v" report-small 2); rb=$(field "$f-$v" report-big 2)
    rbs=$(field "$f-$v" report-big 4); rbp=$(field "$f-$v" report-big 5)
    rep+="${rep:+; }$v ${rs} s / ${rb} s, $(field "$f-$v" report-big 3) MB, $(awk -v b="$rbs" 'BEGIN { printf "%.2f", b / 1048576 }') MB PDF of ${rbp} pages"
  done
  printf '%s: first frame, 4 / 100,000 trainings\t%s\t%s, median of 3 starts, 1024 x 768 under Xvfb, TARNILO_REPORT_FIRST_FRAME=1\n' "$title" "$first" "$how"
  [ -n "$due" ] && printf '%s: first frame, 100,000 trainings, backup due\t%s\t%s, the backups removed before each start\n' "$title" "$due" "$how"
  printf '%s: window peak memory, 4 / 100,000 trainings\t%s\t%s, VmHWM 3 s after the first frame\n' "$title" "$mem" "$how"
  printf '%s: --export-csv of all 110,000 rows\t%s\t%s, /usr/bin/time -v\n' "$title" "$exp" "$how"
  printf '%s: --report-pdf, 4 / 100,000 trainings\t%s\t%s, /usr/bin/time -v; size and pages of the 100,000\n' "$title" "$rep" "$how"
}

[ -n "$before" ] && measure "$before" sqlite before >"$work/figures-sqlite-before"
measure "$host" sqlite after >"$work/figures-sqlite-after"
report sqlite "Years of results, SQLite"
if [ -n "${TARNILO_TEST_PG:-}" ] && command -v psql >/dev/null; then
  [ -n "$before" ] && measure "$before" pg before >"$work/figures-pg-before"
  measure "$host" pg after >"$work/figures-pg-after"
  report pg "Years of results, PostgreSQL"
else
  printf 'Years of results, PostgreSQL\tskipped\tno server: scripts/with-test-postgres make bench\n'
fi
