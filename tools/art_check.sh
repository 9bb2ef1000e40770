#!/usr/bin/env bash
# Checks the art make_art wrote into a build folder: every file there, each picture
# at the size the game cuts it to, the sounds 16-bit mono 44.1 kHz WAV, and a
# second run giving the same bytes.
set -euo pipefail
build=${1:?usage: art_check.sh <build folder>}
status=0

sizes=(Title.png:640x480 Menu.png:640x480 BackGround.png:640x480 win.png:640x166 lose.png:640x166
       draw.png:640x166 cards.png:320x400 JOKER.png:160x100 select.png:80x100 selected.png:80x100
       score.png:300x50 bet.png:61x450 t.png:184x46)
for entry in "${sizes[@]}"; do
  name=${entry%%:*} want=${entry##*:}
  got=$(identify -format '%wx%h' "$build/image/$name" 2>/dev/null || echo missing)
  [ "$got" = "$want" ] || { echo "image/$name: $got, expected $want"; status=1; }
done

for name in select.wav cur_move.wav; do
  file "$build/sounds/$name" | grep -q 'Microsoft PCM, 16 bit, mono 44100 Hz' ||
    { echo "sounds/$name: not 16-bit mono 44.1 kHz PCM"; status=1; }
done

again=$(mktemp -d)
trap 'rm -rf "$again"' EXIT
"$build/make_art" "$again"
for folder in image sounds; do
  diff -r "$build/$folder" "$again/$folder" >/dev/null || { echo "$folder: a second run differs"; status=1; }
done

[ $status = 0 ] && echo "art: all files present, sized and repeatable"
exit $status
