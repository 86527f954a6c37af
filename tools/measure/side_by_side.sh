#!/bin/sh
# Processor time and resident memory of the game beside two Debian falling-blocks games (ltris
# and flobopuyo, in their menus), all on one virtual X display and measured over the same
# seconds, so the three figures share the machine's load.
#
#   tools/measure/side_by_side.sh [game folder] [seconds]      (default build/game, 30)
#
# The game runs from a copy of its folder with an options file that asks for a window, so the
# player's own options are never touched. With xdotool installed a game is started (Return) and
# measured in play; otherwise it is measured in its menu. The peers stay in their first menus. Needs Xvfb; the peers come from
# `apt-get install ltris flobopuyo xdotool`.
#
# Sound: the three open whatever audio SDL finds; a machine without a sound device runs them
# silent. QUARVENT_MEASURE_AUDIO=dummy gives all three SDL's dummy output instead, so their
# music is still mixed and its cost counted. QUARVENT_MEASURE_SHOT=file.xwd keeps a picture of
# the display at the end, to check that the game really was in play (needs xwd).
set -eu

SOURCE_DIR=$(cd "${1:-build/game}" && pwd)
MEASURE=${2:-30}
SCREEN=:${QUARVENT_MEASURE_DISPLAY:-97}
WORK_DIR=$(mktemp -d)
TICKS=$(getconf CLK_TCK)

cp -r "$SOURCE_DIR" "$WORK_DIR/game"
GAME_DIR=$WORK_DIR/game
# The 272-byte options record: animations 2, difficulty 0, sound and music on, windowed, the
# Jungle skin, the default keys.
{
  printf '\002\000\000\001\001\000'
  printf 'Jungle.zip'
  head -c 250 /dev/zero
  printf '\313\315\310\320\071\070'
} >"$GAME_DIR/Config.sav"

Xvfb "$SCREEN" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
PIDS=""
cleanup() {
  for pid in $PIDS; do kill "$pid" 2>/dev/null || true; done
  kill "$XVFB" 2>/dev/null || true
  rm -rf "$WORK_DIR"
}
trap cleanup EXIT
sleep 1
export DISPLAY="$SCREEN" HOME="$WORK_DIR"

if [ -n "${QUARVENT_MEASURE_AUDIO:-}" ]; then
  export SDL_AUDIODRIVER="$QUARVENT_MEASURE_AUDIO"
fi
(cd "$GAME_DIR" && exec ./quarvent) >"$WORK_DIR/game.log" 2>&1 &
GAME=$!
PIDS="$GAME"
sleep 3

# The game is put in play before the peers start: once they run, keys no longer reach it (they
# take the keyboard), while the game keeps its focus and keeps playing.
STATE=menu
WINDOW=""
if command -v xdotool >/dev/null 2>&1; then
  WINDOW=$(xdotool search --pid "$GAME" 2>/dev/null | head -n 1 || true)
  if [ -n "$WINDOW" ]; then
    # Xvfb has no window manager: the focus is given directly.
    xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
    sleep 0.3
    # A tap shorter than a frame can fall between two reads of the keyboard: hold it a moment.
    xdotool keydown Return 2>/dev/null && sleep 0.2 && xdotool keyup Return 2>/dev/null && STATE=play
    sleep 1
  fi
fi

/usr/games/ltris >"$WORK_DIR/ltris.log" 2>&1 &
LTRIS=$!
/usr/games/flobopuyo >/dev/null 2>&1 &
PUYO=$!
PIDS="$GAME $LTRIS $PUYO"
sleep 4
# They open over the game's window; the game is put back on top, as a player would have it.
[ -n "$WINDOW" ] && xdotool windowraise "$WINDOW" 2>/dev/null || true
sleep 1

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo 0; }
rss_mb() { awk '/VmRSS/ {printf "%.1f", $2 / 1024}' "/proc/$1/status" 2>/dev/null || echo "-"; }
threads() { awk '/Threads/ {print $2}' "/proc/$1/status" 2>/dev/null || echo "-"; }

START_GAME=$(cpu_ticks $GAME)
START_LTRIS=$(cpu_ticks $LTRIS)
START_PUYO=$(cpu_ticks $PUYO)
sleep "$MEASURE"
report() {
  name=$1 pid=$2 start=$3
  if [ ! -d "/proc/$pid" ]; then
    printf '%-10s  not running\n' "$name"
    return
  fi
  used=$(($(cpu_ticks "$pid") - start))
  awk -v n="$name" -v u="$used" -v t="$TICKS" -v s="$MEASURE" -v r="$(rss_mb "$pid")" \
    -v th="$(threads "$pid")" \
    'BEGIN { printf "%-10s  %5.1f%% of a core  %7s MB resident  %s threads\n", n, 100 * u / t / s, r, th }'
}
echo "over $MEASURE s; quarvent in its $STATE, audio ${QUARVENT_MEASURE_AUDIO:-as found}"
report quarvent $GAME "$START_GAME"
report ltris $LTRIS "$START_LTRIS"
report flobopuyo $PUYO "$START_PUYO"
if [ -n "${QUARVENT_MEASURE_SHOT:-}" ]; then
  xwd -root -silent >"$QUARVENT_MEASURE_SHOT" || true
fi
if [ -n "${QUARVENT_MEASURE_VERBOSE:-}" ]; then
  cat "$WORK_DIR/game.log" "$WORK_DIR/ltris.log"
fi
