#!/bin/sh
# The material test: brings the sample archive of a build folder up to date
# (only what changed is made again; the pictures' npm package is fetched only
# when data/material/node_modules lacks it), which also decodes every entry,
# and checks it as an author would. Passes only when the check finds nothing
# at all: no error and no warning (a skipped line or a word without its
# recording is a warning).
#   check-archive.sh BREVANTO BITMAPS FORMATS BUILD_DIR
# Exits 77 (skipped) when a tool that the material is made with is missing;
# scripts/install-deps installs them all.
set -eu
brevanto=$1 bitmaps=$2 formats=$3 build=$4
src=$(cd "$(dirname "$0")/.." && pwd)

missing=
for tool in make iconv node npm espeak-ng sox rsvg-convert convert; do
    command -v "$tool" > /dev/null 2>&1 || missing="$missing $tool"
done
if [ -n "$missing" ]; then
    echo "skipped: the material needs$missing (scripts/install-deps installs them)"
    exit 77
fi

jobs=$(nproc 2> /dev/null || echo 2)
make --no-print-directory -f "$src/Material.mk" -j "$jobs" OUT="$build/material" BIN="$build/bin" \
    BREVANTO="$brevanto" BITMAPS="$bitmaps" FORMATS="$formats"
report=$("$brevanto" check "$build/bin/kel_Brevanto.dat") || { echo "$report"; exit 1; }
echo "$report"
[ "$(echo "$report" | tail -n 1)" = "0 errors, 0 warnings" ]
