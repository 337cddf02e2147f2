#!/bin/sh
# Runs one short training of each kind on the built sample archive through the
# scripted host: level 1, level 20 (declension), level 40 (association after
# the word), a category, a declension part and the colours of
# "Okreslenia (cz.1)". Each must present a task with its picture, take a
# correct answer and deliver one result with no message box on the way.
# Usage: trainings-of-each-kind.sh TARNILO-HOST BINARY-DIR
set -u
host=$1
bindir=$2
[ -f "$bindir/kel_Brevanto.dat" ] || { echo "no sample archive in $bindir: skipped"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
expect_words=""

# kind name, then the settings lines
run_kind() {
  kind=$1
  shift
  script="$work/$kind.txt"
  {
    echo "init"
    for line in "$@"; do echo "$line"; done
    echo "show 1 1"
    echo "until-state 0"
    echo "dump"
    echo "answer correct"
    echo "key ENTER"
    echo "wait 12"
    echo "until-state 0 60"
    echo "key ESC"
    echo "wait 30"
    echo "finalize"
  } >"$script"
  out="$work/$kind.jsonl"
  APPDATA="$work/appdata" "$host" --headless --script "$script" --program-dir "$bindir" \
    --clock 2026-03-02T09:00:00 >"$out" 2>"$work/$kind.err"
  rc=$?
  fail=""
  [ $rc -eq 0 ] || fail="exit status $rc"
  grep -q '"event":"error"' "$out" && fail="$fail; a script line failed"
  grep -q '"event":"message"' "$out" && fail="$fail; a message box was shown"
  [ "$(grep -c '"event":"results"' "$out")" -eq 1 ] || fail="$fail; not exactly one result"
  grep '"event":"results"' "$out" | grep -q '"Correct":[1-9]' || fail="$fail; no correct answer recorded"
  word=$(grep '"event":"dump"' "$out" | head -n 1 | sed -n 's/.*"task":{"word":"\([^"]*\)".*/\1/p')
  picture=$(grep '"event":"dump"' "$out" | head -n 1 | sed -n 's/.*"picture":"\([^"]*\)".*/\1/p')
  [ -n "$word" ] || fail="$fail; no word on the screen"
  [ -n "$picture" ] || fail="$fail; no picture for the word"
  if [ -n "${expect_words:-}" ] && ! echo " $expect_words " | grep -q " $word "; then
    fail="$fail; \"$word\" is not one of: $expect_words"
  fi
  if [ -n "$fail" ]; then
    echo "$kind: FAILED:$fail"
    cat "$work/$kind.err"
    status=1
  else
    echo "$kind: \"$word\" (picture \"$picture\"), answered and recorded"
  fi
}

run_kind level-1 "set CkPoziom 1" "set EPoziom 1"
run_kind level-20 "set CkPoziom 1" "set EPoziom 20"
run_kind level-40 "set CkPoziom 1" "set EPoziom 40"
run_kind category-animals-and-plants "set CkZestawy 1" "set CBKategoria Rosliny i zwierzeta"
run_kind declension-part-1 "set CkZestawy 1" "set CBKategoria Odmiana rzecz. (cz.1)"
expect_words="zielony czarny czerwony biały żółty szary popielaty brązowy pomarańczowy"
run_kind colours "set CkZestawy 1" "set CBKategoria Okreslenia (cz.1)"
expect_words=""
exit $status
