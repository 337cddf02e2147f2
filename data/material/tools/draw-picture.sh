#!/bin/sh
# Draws one picture of the archive from its recipe file.
#   draw-picture.sh RECIPE TWEMOJI_DIR OUT.jpg
# A recipe is "twemoji VERSION CODE" (the graphic CODE.svg, drawn on white
# with a margin) or "colour #RRGGBB" (a plain swatch). The result is a square
# 512-pixel colour JPEG, baseline, quality 85.
set -eu
recipe=$1 twemoji=$2 jpg=$3
read -r kind a b < "$recipe"
tmp=$jpg.tmp.png
case $kind in
    twemoji)
        rsvg-convert --width 448 --height 448 --keep-aspect-ratio --background-color white \
            --output "$tmp" "$twemoji/$b.svg"
        convert "$tmp" -background white -alpha remove -gravity center -extent 512x512 \
            -type TrueColor -sampling-factor 2x2 -quality 85 -strip "$jpg.tmp.jpg"
        ;;
    colour)
        convert -size 512x512 "xc:$a" -type TrueColor -quality 85 -strip "$jpg.tmp.jpg"
        ;;
    *)
        echo "draw-picture: $recipe: unknown recipe \"$kind\"" >&2
        exit 1
        ;;
esac
rm -f "$tmp"
mv "$jpg.tmp.jpg" "$jpg"
