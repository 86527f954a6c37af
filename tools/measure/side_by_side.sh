#!/bin/sh
# Processor time and resident memory of the game beside two Debian falling-blocks games (ltris
# and flobopuyo, in their menus), all on one virtual X display and measured over the same
# seconds, so the three figures share the machine's load.
#
#   tools/measure/side_by_side.sh [game folder] [seconds]      (default build/game, 30)
#
# With xdotool installed the game is switched to a window (F6) and a game is started (Return);
# otherwise it is measured as it starts. Needs Xvfb; the peers come from `apt-get install ltris
# flobopuyo`.
set -eu

GAME_DIR=$(cd "${1:-build/game}" && pwd)
MEASURE=${2:-30}
SCREEN=:${QUARVENT_MEASURE_DISPLAY:-97}
HOME_DIR=$(mktemp -d)
TICKS=$(getconf CLK_TCK)

Xvfb "$SCREEN" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
PIDS=""
cleanup() {
  for pid in $PIDS; do kill "$pid" 2>/dev/null || true; done
  kill "$XVFB" 2>/dev/null || true
  rm -rf "$HOME_DIR"
}
trap cleanup EXIT
sleep 1
export DISPLAY="$SCREEN" SDL_AUDIODRIVER=dummy HOME="$HOME_DIR"

(cd "$GAME_DIR" && exec ./quarvent) >/dev/null 2>&1 &
GAME=$!
/usr/games/ltris >"$HOME_DIR/ltris.log" 2>&1 &
LTRIS=$!
/usr/games/flobopuyo >/dev/null 2>&1 &
PUYO=$!
PIDS="$GAME $LTRIS $PUYO"
sleep 5

if command -v xdotool >/dev/null 2>&1; then
  WINDOW=$(xdotool search --pid "$GAME" 2>/dev/null | head -n 1 || true)
  if [ -n "$WINDOW" ]; then
    xdotool windowactivate --sync "$WINDOW" key F6 2>/dev/null || true
    sleep 2
    xdotool key --window "$WINDOW" Return 2>/dev/null || true
    sleep 2
  fi
fi

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo 0; }
rss_mb() { awk '/VmRSS/ {printf "%.1f", $2 / 1024}' "/proc/$1/status" 2>/dev/null || echo "-"; }

START_GAME=$(cpu_ticks $GAME); START_LTRIS=$(cpu_ticks $LTRIS); START_PUYO=$(cpu_ticks $PUYO)
sleep "$MEASURE"
report() {
  name=$1 pid=$2 start=$3
  if [ ! -d "/proc/$pid" ]; then
    printf '%-10s  not running\n' "$name"
    return
  fi
  used=$(( $(cpu_ticks "$pid") - start ))
  awk -v n="$name" -v u="$used" -v t="$TICKS" -v s="$MEASURE" -v r="$(rss_mb "$pid")" \
    'BEGIN { printf "%-10s  %5.1f%% of a core  %7s MB resident\n", n, 100 * u / t / s, r }'
}
report quarvent $GAME "$START_GAME"
report ltris $LTRIS "$START_LTRIS"
report flobopuyo $PUYO "$START_PUYO"
[ -n "${QUARVENT_MEASURE_VERBOSE:-}" ] && cat "$HOME_DIR/ltris.log"
