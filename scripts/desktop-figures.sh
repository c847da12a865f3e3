#!/usr/bin/env bash
# Figures of the desktop program under Xvfb: time from start until its main
# window is mapped, CPU use while the table rests (with and without the focus)
# and resident memory. Needs the program built with its pictures beside it.
#
#   scripts/desktop-figures.sh [program] [seconds]
set -euo pipefail
program=${1:-build/bin/zolvar}
seconds=${2:-20}
display=:97

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
pid=""
cleanup() {
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
    kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
cpu() {  # percent of one core over the given seconds
    local t0 t1
    t0=$(ticks); sleep "$1"; t1=$(ticks)
    awk -v d="$((t1 - t0))" -v hz="$(getconf CLK_TCK)" -v s="$1" \
        'BEGIN { printf "%.2f", d * 100 / hz / s }'
}

start=$(date +%s%N)
"$program" >/dev/null 2>&1 &
pid=$!
main=""
while [ -z "$main" ]; do
    for id in $(xdotool search --onlyvisible --name '^Zolvar [0-9]' 2>/dev/null); do
        width=$(xdotool getwindowgeometry "$id" | awk '/Geometry/ {split($2, s, "x"); print s[1]}')
        if [ "$width" = 800 ]; then main=$id; fi
    done
done
echo "main window mapped after $(( ($(date +%s%N) - start) / 1000000 )) ms"
sleep 2
echo "CPU without the focus: $(cpu "$seconds") % of one core"
xdotool windowfocus "$main"
sleep 2
echo "CPU with the focus, table at rest: $(cpu "$seconds") % of one core"
grep VmRSS "/proc/$pid/status"
