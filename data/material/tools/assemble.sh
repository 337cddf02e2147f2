#!/bin/sh
# Lays out the archive's folder from the built parts and packs it.
#   assemble.sh OUT OWN ARCHIVE BREVANTO
# OUT holds the parts: def/ (the converted definition file), bitmaps/ and
# tones/ (copied as they are) and manifest.txt (archive path, a tab, the file
# under OUT that supplies it). Files under OWN (a folder laid out like the
# archive) are copied last, so they add to or replace the built ones.
set -eu
out=$1 own=$2 archive=$3 brevanto=$4
stage=$out/stage

rm -rf "$stage"
mkdir -p "$stage"
cp -R "$out/def/." "$out/bitmaps/." "$out/tones/." "$stage/"
tab=$(printf '\t')
while IFS="$tab" read -r entry source; do
    mkdir -p "$stage/$(dirname "$entry")"
    ln "$out/$source" "$stage/$entry" 2>/dev/null || cp "$out/$source" "$stage/$entry"
done < "$out/manifest.txt"
if [ -d "$own" ]; then
    # The parts are hard links into the cache: replace them, never write through them.
    cp -R --remove-destination "$own/." "$stage/"
fi
mkdir -p "$(dirname "$archive")"
"$brevanto" pack "$archive" "$stage"
