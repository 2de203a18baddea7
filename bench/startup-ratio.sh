#!/usr/bin/env bash
# Start-up of ParvelR3 against a bare main window program started the same
# way (tools/bare_window): whole processes, alternating, several runs,
# medians in milliseconds and their ratios, to two moments:
#   first frame  the main window exposed, painted and taken in by the display server;
#   settled      its last change of size or place and its last repaint, once
#                nothing of the kind has happened for a second (what the user
#                sees has stopped moving);
# and the page faults each program had taken by its first frame (a first
# touch of a page: on some virtual machines each costs tens of times what
# it does on bare hardware, and they make up much of the start-up).
#
#   bench/startup-ratio.sh [bin-dir] [runs]
# bin-dir defaults to build/release/bin (cmake --preset release && cmake --build --preset release).
#
# Both programs print the two moments and end, without shutting down, when
# PARVEL_EXIT_WHEN_SHOWN is set. They run twice: on a display server of
# their own (Xvfb, started with -noreset so that it stays up between the
# runs: what a user waits for, the window mapped), and on Qt's offscreen
# platform, which leaves out the display server's share and so shows the
# program's own start-up work more starkly.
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

# "<first frame> <settled> <faults>": microseconds from the start of the
# process, and page faults by the first frame.
run_us() {
  local start out shown settled faults
  start=$(date +%s%N)
  out=$("$1" 2>/dev/null) || { echo "$1 exited with $?" >&2; exit 1; }
  shown=$(awk '$1 == "shown" {print $2}' <<<"$out")
  settled=$(awk '$1 == "settled" {print $2}' <<<"$out")
  faults=$(awk '$1 == "faults" {print $2}' <<<"$out")
  [ -n "$shown" ] && [ -n "$settled" ] && [ -n "$faults" ] || { echo "$1 printed no times" >&2; exit 1; }
  echo "$(((shown - start) / 1000)) $(((settled - start) / 1000)) $faults"
}

median() { sort -n | awk '{a[NR]=$1} END {if (NR % 2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }

measure() {
  # One warm-up each, so both start from a warm file cache.
  run_us "$bin/ParvelR3" >/dev/null
  run_us "$bin/bare_window" >/dev/null
  local parvel=() bare=() i
  for ((i = 0; i < runs; i++)); do
    parvel+=("$(run_us "$bin/ParvelR3")")
    bare+=("$(run_us "$bin/bare_window")")
  done
  local pf ps pp bf bs bp
  pf=$(printf '%s\n' "${parvel[@]}" | awk '{print $1}' | median)
  ps=$(printf '%s\n' "${parvel[@]}" | awk '{print $2}' | median)
  bf=$(printf '%s\n' "${bare[@]}" | awk '{print $1}' | median)
  bs=$(printf '%s\n' "${bare[@]}" | awk '{print $2}' | median)
  pp=$(printf '%s\n' "${parvel[@]}" | awk '{print $3}' | median)
  bp=$(printf '%s\n' "${bare[@]}" | awk '{print $3}' | median)
  awk -v t="$1" -v pf="$pf" -v ps="$ps" -v pp="$pp" -v bf="$bf" -v bs="$bs" -v bp="$bp" -v n="$runs" -v load="$(cut -d' ' -f1-3 /proc/loadavg)" 'BEGIN {
    printf "%s, runs each: %d, load average %s\n", t, n, load
    printf "                 ParvelR3   bare_window  ratio\n"
    printf "  first frame  %8.1f ms  %8.1f ms  %5.2f\n", pf/1000, bf/1000, pf/bf
    printf "  settled      %8.1f ms  %8.1f ms  %5.2f\n", ps/1000, bs/1000, ps/bs
    printf "  page faults  %8d     %8d     %5.2f\n", pp, bp, pp/bp }'
}

if command -v Xvfb >/dev/null; then
  exec 3< <(Xvfb -displayfd 1 -noreset -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null & echo "pid $!")
  read -r _ xvfb_pid <&3
  read -r display <&3
  DISPLAY=":$display" QT_QPA_PLATFORM=xcb measure "window mapped on a display server (Xvfb :$display)"
else
  echo "Xvfb not installed (apt-get install xvfb): the mapped-window figures are left out"
fi
QT_QPA_PLATFORM=offscreen measure "offscreen platform, no display server"
