#!/bin/sh
# Draws one picture of the archive from its recipe file.
#   draw-picture.sh RECIPE TWEMOJI_DIR OUT.jpg
# A recipe is "twemoji VERSION CODE" (the graphic CODE.svg, drawn on white
# with a margin) or "colour #RRGGBB" (a splash of paint of that colour with a
# dark outline and a few drops, on a neutral background, so that white reads
# as a colour and not as a missing picture). The result is a square 512-pixel
# colour JPEG, baseline, quality 85.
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
        splash='M412 250C419 265 424 288 418 303C411 317 387 326 372 335C358 343 344 344 332 355C321 366 317 388 304 399C292 409 271 422 256 420C241 418 224 398 212 387C199 376 193 363 180 355C166 348 144 351 130 342C115 333 97 318 94 303C91 287 106 265 112 250C119 235 130 225 132 210C135 195 126 174 130 158C134 142 142 120 156 112C170 105 195 112 212 113C228 115 241 122 256 120C271 118 288 103 304 101C321 100 345 102 356 112C367 123 368 149 372 165C376 182 373 196 380 210C386 224 406 235 412 250Z'
        cat > "$jpg.tmp.svg" <<EOF
<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">
<rect width="512" height="512" fill="#D9D4CA"/>
<path transform="translate(10 12)" fill="#000000" fill-opacity="0.18" d="$splash"/>
<g fill="$a" stroke="#333333" stroke-linejoin="round">
<path stroke-width="10" d="$splash"/>
<circle cx="440" cy="120" r="22" stroke-width="8"/>
<circle cx="96" cy="420" r="16" stroke-width="7"/>
<circle cx="430" cy="410" r="12" stroke-width="6"/>
</g>
</svg>
EOF
        rsvg-convert --width 512 --height 512 --output "$tmp" "$jpg.tmp.svg"
        rm -f "$jpg.tmp.svg"
        convert "$tmp" -alpha remove -type TrueColor -sampling-factor 2x2 -quality 85 -strip "$jpg.tmp.jpg"
        ;;
    *)
        echo "draw-picture: $recipe: unknown recipe \"$kind\"" >&2
        exit 1
        ;;
esac
rm -f "$tmp"
mv "$jpg.tmp.jpg" "$jpg"
