#!/usr/bin/env bash
# Start-up of ParvelR3 until its main window is on the screen, against a bare
# main window program started the same way: whole processes, alternating,
# several runs, medians in milliseconds and their ratio.
#
#   bench/startup-ratio.sh [bin-dir] [runs]
# bin-dir defaults to build/release/bin (cmake --preset release && cmake --build --preset release).
#
# Both programs end once their window has been exposed, painted and taken in
# by the display server (PARVEL_EXIT_WHEN_SHOWN). They run twice: on a display
# server of their own (Xvfb, what a user waits for: the window mapped), and on
# Qt's offscreen platform, which leaves out the display server's share and so
# shows the program's own start-up work more starkly.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/release/bin}
runs=${2:-15}
for p in ParvelR3 bare_window; do
  [ -x "$bin/$p" ] || { echo "missing $bin/$p" >&2; exit 2; }
done

export PARVEL_EXIT_WHEN_SHOWN=1
# Settings of these runs stay out of the user's.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$XDG_CONFIG_HOME"
}
trap cleanup EXIT

run_ms() {
  local start end
  start=$(date +%s%N)
  "$1" >/dev/null 2>&1 || { echo "$1 exited with $?" >&2; exit 1; }
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}

median() { sort -n | awk '{a[NR]=$1} END {if (NR % 2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }

measure() {
  # One warm-up each, so both start from a warm file cache.
  run_ms "$bin/ParvelR3" >/dev/null
  run_ms "$bin/bare_window" >/dev/null
  local parvel=() bare=() i mp mb
  for ((i = 0; i < runs; i++)); do
    parvel+=("$(run_ms "$bin/ParvelR3")")
    bare+=("$(run_ms "$bin/bare_window")")
  done
  mp=$(printf '%s\n' "${parvel[@]}" | median)
  mb=$(printf '%s\n' "${bare[@]}" | median)
  awk -v t="$1" -v p="$mp" -v b="$mb" -v n="$runs" 'BEGIN {
    printf "%s, runs each: %d\n  ParvelR3 median:    %.1f ms\n  bare_window median: %.1f ms\n  ratio: %.2f\n", t, n, p/1000, b/1000, p/b }'
}

if command -v Xvfb >/dev/null; then
  exec 3< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null & echo "pid $!")
  read -r _ xvfb_pid <&3
  read -r display <&3
  DISPLAY=":$display" QT_QPA_PLATFORM=xcb measure "window mapped on a display server (Xvfb :$display)"
else
  echo "Xvfb not installed: the mapped-window figure is left out"
fi
QT_QPA_PLATFORM=offscreen measure "offscreen platform, no display server"
