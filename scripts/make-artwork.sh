#!/usr/bin/env bash
# Builds the program's artwork in assets/images/ from the hand-written SVG sources in assets/svg/.
#
#   scripts/make-artwork.sh
#
# Needs rsvg-convert (librsvg2-bin), ImageMagick (convert) and awk. The output is deterministic:
# the same sources give byte-identical files. Every name the screens load is listed in REQUIRED
# below; the script stops with an error when one of them is not produced.
#
# Sizes: icons are drawn on a 24-unit grid and rendered at 72 px (the screens show them at 25 to 35
# logical pixels, so this covers 2x displays); backgrounds are 1920x1080; the rest is twice the size
# at which the screens show it. Names ending in .svg are copied as vector files, because the screens
# load them as SVG; those must stay within what Qt's SVG renderer draws (no masks, filters, clip
# paths), which the script checks.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SRC="$ROOT/assets/svg"
OUT="$ROOT/assets/images"

for tool in rsvg-convert convert awk; do
  command -v "$tool" >/dev/null || { echo "make-artwork: '$tool' is missing (apt-get install librsvg2-bin imagemagick)" >&2; exit 1; }
done

TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT
mkdir -p "$OUT"

# Every file the screens name under assets/images/.
REQUIRED=(
  logo.png loading.gif
  background.png bg_settings.png bg_playlist.png
  def_image.png err_image.png default_user.png image_connection.png no_signal.svg
  menu_search.png menu_home.png menu_live.png menu_movie.png menu_series.png menu_catchup.png
  playlist.png reload.png menu_account.png menu_setting.png menu_setting_with_noti.png
  parental.png sort.png hiding.png clear_history.png automatic.svg change_language.png
  live_stream.png subtitle.png timmer.png update.png update_with_noti.png
  subtitle_size.png subtitle_color.png subtitle_background.png
  check_on.png check_off.png
  pip_in.png pip_out.png loop.png exit-loop.png
  favorite.svg play_icon.png detail_icon.png order_by.png
)

# PNG writing options: no timestamps or other changing chunks, best zlib compression.
PNG_OPTS=(-strip -define png:exclude-chunks=date,time -define png:compression-level=9)

# png NAME WIDTH HEIGHT [SOURCE] [opaque]: renders assets/svg/SOURCE.svg (default NAME) to NAME.png.
png() {
  local name=$1 w=$2 h=$3 src=${4:-$1} mode=${5:-}
  local extra=()
  [ "$mode" = opaque ] && extra=(-alpha off)
  rsvg-convert -w "$w" -h "$h" "$SRC/$src.svg" -o "$TMP/$name.raw.png"
  convert "$TMP/$name.raw.png" "${extra[@]}" "${PNG_OPTS[@]}" "$OUT/$name.png"
}

# svg NAME: copies the vector source as it is, after checking that Qt can draw it.
svg() {
  local name=$1
  if grep -Eq '<(mask|filter|clipPath|pattern|foreignObject)\b|mask=|filter=|clip-path=' "$SRC/$name.svg"; then
    echo "make-artwork: $name.svg uses a feature Qt's SVG renderer does not draw" >&2
    exit 1
  fi
  cp "$SRC/$name.svg" "$OUT/$name.svg"
}

# Brand and backgrounds.
png logo 500 300
png background 1920 1080 background opaque
png bg_settings 1920 1080 bg_settings opaque
png bg_playlist 1920 1080 bg_playlist opaque

# Placeholders and illustrations.
png def_image 400 600 def_image opaque
png err_image 400 600 err_image opaque
png default_user 300 400 default_user opaque
png image_connection 800 440
svg no_signal

# Line icons: white on transparent (the screens tint most of them). The *_with_noti icons and
# exit-loop carry their own accent colour.
ICONS=(
  menu_search menu_home menu_live menu_movie menu_series menu_catchup playlist reload menu_account
  menu_setting menu_setting_with_noti
  parental sort hiding clear_history change_language live_stream subtitle timmer update update_with_noti
  subtitle_size subtitle_color subtitle_background
  check_on check_off pip_in pip_out loop exit-loop play_icon detail_icon order_by
)
for icon in "${ICONS[@]}"; do
  png "$icon" 72 72
done
svg automatic
svg favorite

# Loading animation: loading.svg is the frame template; each frame gets a gold comet that runs
# once round the ring per cycle while its length breathes. 36 frames at 40 ms: 1.44 s per turn.
# A GIF has one-bit transparency, so the comet's colours are premixed with the ring's colour and
# the anti-aliased rim is flattened onto the splash backdrop colour (MATTE).
FRAMES=36
MATTE='#1A1C24'
comet() {
  awk -v k="$1" -v n="$FRAMES" '
    function mix(a, b, t) { return a + (b - a) * t }
    function hex(r, g, b) { return sprintf("#%02X%02X%02X", r + 0.5, g + 0.5, b + 0.5) }
    BEGIN {
      pi = atan2(0, -1); t = k / n; cx = 100; cy = 100; R = 72; segs = 48
      head = 360 * t + 40 * sin(2 * pi * t)        # degrees, clockwise from twelve o clock
      len = 185 + 75 * sin(2 * pi * t + pi / 2)     # arc length, between 110 and 260 degrees
      tr = 36; tg = 38; tb = 46                     # ring colour (tail end)
      gr = 239; gg = 191; gb = 7                    # gold
      lr = 255; lg = 222; lb = 110                  # light gold (head)
      for (i = 0; i < segs; i++) {
        u0 = i / segs; u = (i + 1) / segs
        a0 = (head - len * (1 - u0)) * pi / 180; a1 = (head - len * (1 - u)) * pi / 180
        f = u ^ 1.6
        r = mix(tr, gr, f); g = mix(tg, gg, f); b = mix(tb, gb, f)
        if (u > 0.85) { v = (u - 0.85) / 0.15; r = mix(r, lr, v); g = mix(g, lg, v); b = mix(b, lb, v) }
        printf "  <path d=\"M%.2f %.2f A%d %d 0 0 1 %.2f %.2f\" fill=\"none\" stroke=\"%s\" stroke-width=\"%.2f\" stroke-linecap=\"round\"/>\n",
          cx + R * sin(a0), cy - R * cos(a0), R, R, cx + R * sin(a1), cy - R * cos(a1), hex(r, g, b), mix(3, 12, u)
      }
    }'
}
frames=()
for ((k = 0; k < FRAMES; k++)); do
  f="$TMP/frame$(printf '%02d' "$k")"
  comet "$k" > "$f.comet"
  sed -e "/<!--COMET-->/r $f.comet" -e '/<!--COMET-->/d' "$SRC/loading.svg" > "$f.svg"
  rsvg-convert "$f.svg" -o "$f.png"
  convert "$f.png" \( +clone -alpha extract -threshold 40% \) \( -clone 0 -background "$MATTE" -alpha remove \) \
    -delete 0 +swap -alpha off -compose CopyOpacity -composite "$f.gif.png"
  frames+=("$f.gif.png")
done
convert -dispose Background -delay 4 "${frames[@]}" -loop 0 -layers Optimize "$OUT/loading.gif"

# Every required name must now exist and be non-empty.
missing=0
for name in "${REQUIRED[@]}"; do
  if [ ! -s "$OUT/$name" ]; then
    echo "make-artwork: required artwork '$name' was not produced" >&2
    missing=1
  fi
done
[ "$missing" -eq 0 ] || exit 1

echo "make-artwork: ${#REQUIRED[@]} files in ${OUT#"$ROOT"/} ($(du -sh "$OUT" | cut -f1))"
