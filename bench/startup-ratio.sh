#!/usr/bin/env bash
# Start-up of ParvelR3 to a shown main window, against a bare main window
# program started the same way: whole processes, alternating, several runs,
# medians in milliseconds and their ratio.
#
#   bench/startup-ratio.sh [bin-dir] [runs]
# bin-dir defaults to build/release/bin (cmake --preset release && cmake --build --preset release).
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/release/bin}
runs=${2:-15}
for p in ParvelR3 bare_window; do
  [ -x "$bin/$p" ] || { echo "missing $bin/$p" >&2; exit 2; }
done

export QT_QPA_PLATFORM=offscreen PARVEL_EXIT_WHEN_SHOWN=1
# Settings of these runs stay out of the user's.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT

run_ms() {
  local start end
  start=$(date +%s%N)
  "$1" >/dev/null 2>&1 || { echo "$1 exited with $?" >&2; exit 1; }
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}

median() { sort -n | awk '{a[NR]=$1} END {if (NR % 2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }

# One warm-up each, so both start from a warm file cache.
run_ms "$bin/ParvelR3" >/dev/null
run_ms "$bin/bare_window" >/dev/null
parvel=() bare=()
for ((i = 0; i < runs; i++)); do
  parvel+=("$(run_ms "$bin/ParvelR3")")
  bare+=("$(run_ms "$bin/bare_window")")
done
mp=$(printf '%s\n' "${parvel[@]}" | median)
mb=$(printf '%s\n' "${bare[@]}" | median)
awk -v p="$mp" -v b="$mb" -v n="$runs" 'BEGIN {
  printf "runs each: %d\nParvelR3 median:    %.1f ms\nbare_window median: %.1f ms\nratio: %.2f\n", n, p/1000, b/1000, p/b }'
