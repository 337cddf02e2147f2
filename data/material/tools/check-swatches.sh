#!/bin/sh
# The colour pictures of the sample material, drawn from their recipes as the
# build draws them: each reads as a colour, not as a missing picture (its own
# colour in the middle, something else around it), and any two can be told
# apart (their middles at least 48 apart in RGB).
#   check-swatches.sh
# Exits 77 (skipped) when a drawing tool is missing; scripts/install-deps
# installs them.
set -eu
src=$(cd "$(dirname "$0")/.." && pwd)
for tool in rsvg-convert convert; do
    command -v "$tool" > /dev/null 2>&1 || { echo "skipped: $tool is missing"; exit 77; }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

n=0
grep -E '^[^#[:space:]]+ #[0-9A-Fa-f]{6}$' "$src/pictures.txt" | while read -r name colour; do
    n=$((n + 1))
    printf 'colour %s\n' "$colour" > "$tmp/recipe.txt"
    sh "$src/tools/draw-picture.sh" "$tmp/recipe.txt" "$tmp" "$tmp/$n.jpg"
    # The middle pixel as 0-255 channels, and the spread of the grey levels
    # over the whole picture (0 for one flat colour).
    convert "$tmp/$n.jpg" -format \
        "$name $colour %[fx:int(255*p{256,256}.r+0.5)] %[fx:int(255*p{256,256}.g+0.5)] %[fx:int(255*p{256,256}.b+0.5)] %[fx:standard_deviation]\n" \
        info:
done > "$tmp/found.txt"

awk '
function hex(s) { return index("0123456789abcdef", tolower(s)) - 1 }
function channel(c, i) { return hex(substr(c, 2 + 2 * i, 1)) * 16 + hex(substr(c, 3 + 2 * i, 1)) }
{
    name[NR] = $1; r[NR] = $3; g[NR] = $4; b[NR] = $5
    for (i = 0; i < 3; i++) {
        d = (i == 0 ? $3 : i == 1 ? $4 : $5) - channel($2, i)
        if (d > 12 || d < -12) { printf "%s: the middle is not %s\n", $1, $2; bad = 1; break }
    }
    if ($6 < 0.05) { printf "%s: one flat colour, like a missing picture\n", $1; bad = 1 }
}
END {
    if (NR < 2) { print "no colour recipes found"; exit 1 }
    for (i = 1; i <= NR; i++)
        for (j = i + 1; j <= NR; j++) {
            d = sqrt((r[i] - r[j]) ^ 2 + (g[i] - g[j]) ^ 2 + (b[i] - b[j]) ^ 2)
            if (d < 48) { printf "%s and %s look alike (%d apart)\n", name[i], name[j], d; bad = 1 }
        }
    if (!bad) printf "%d colour pictures, each a colour of its own\n", NR
    exit bad
}' "$tmp/found.txt"
