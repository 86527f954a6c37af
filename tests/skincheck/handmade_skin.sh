#!/usr/bin/env bash
# A skin as a maker without the game's generator would make it: pictures from ImageMagick, sounds
# from sox, packed with Info-ZIP. It leaves out some entries on purpose; the checker must name
# exactly those, each with the skin the game takes it from. Skips (77) without the three tools.
set -euo pipefail
checker=${1:?usage: handmade_skin.sh QUARVENT-SKINCHECK}
for tool in convert sox zip; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

cat > Skin.ini <<'INI'
[Block]
Frames=4
Animation=1
Size=20
[Game Area]
X=200
Y=92
[NewFigure]
X=60
Y=128
[BackStuff]
Width=32
Height=32
FramesX=3
FramesY=8
[MainMenu]
TextX=70
TextY=14
X=198
Y=186
Step=5
[Number]
Width=17
Height=26
[Level]
X=100
Y=277
[Lines]
X=540
Y=219
[Score]
X=540
Y=127
[Pause]
X=184
Y=186
[Particle]
Width=14
Height=14
FramesX=3
FramesY=6
[EnterName]
X=176
Y=206
TextX=200
TextY=274
[High Scores]
X=86
Y=160
NamesX=136
ScoresX=364
LevelsX=500
Step=3
GameTypeX=320
GameTypeY=104
INI
# The sizes Skin.ini asks for: four frames of 20 across and seven colours down, ten digits.
convert -size 640x480 gradient:navy-black BMP3:BkGrMn.bmp
convert -size 640x480 gradient:black-teal BMP3:BkGrnd.bmp
convert -size 80x140 xc:orange BMP3:Blocks.bmp
convert -size 170x26 xc:white BMP3:Numb.bmp
sox -V1 -n -r 22050 -b 16 -c 1 Fell.wav synth 0.2 sine 220 fade 0 0.2 0.1
sox -V1 -n -r 44100 -b 16 -c 2 Crush.wav synth 0.3 noise fade 0 0.3 0.2
zip -q Handmade.zip Skin.ini BkGrMn.bmp BkGrnd.bmp Blocks.bmp Numb.bmp Fell.wav Crush.wav

status=0
"$checker" Handmade.zip > report.txt || status=$?
cat > expected.txt <<'OUT'
Handmade.zip: TMN.bmp is missing; Jungle's stands in
Handmade.zip: BkStuff.bmp is missing; Jungle's stands in
Handmade.zip: Font1.bmp is missing; Jungle's stands in
Handmade.zip: Font2.bmp is missing; Jungle's stands in
Handmade.zip: Pause.bmp is missing; Jungle's stands in
Handmade.zip: Particle.bmp is missing; Jungle's stands in
Handmade.zip: THS.bmp is missing; Jungle's stands in
Handmade.zip: EntName.bmp is missing; Jungle's stands in
Handmade.zip: Font1.fs is missing; Space's stands in
Handmade.zip: Font2.fs is missing; Space's stands in
Handmade.zip: Rotate.wav is missing; Space's stands in
Handmade.zip: Click.wav is missing; Space's stands in
OUT
if ! diff -u expected.txt report.txt; then
  echo "the checker's report differs from what the game falls back on"
  exit 1
fi
if [[ $status -ne 1 ]]; then
  echo "exit code $status, expected 1 (loads, with fall-backs)"
  exit 1
fi
echo "handmade skin: every fall-back named, exit code 1"
