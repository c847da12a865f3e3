#!/usr/bin/env bash
# Figures of the desktop program under Xvfb: time from start until the table
# is first painted (and until the main window is mapped), resident memory at
# rest and after a dealt hand, CPU use while the table rests (with and without
# the focus) and while a dealt hand waits for the human. Needs the program
# built with its pictures beside it, and xvfb and xdotool.
#
#   scripts/desktop-figures.sh [program] [seconds]
set -euo pipefail
program=${1:-build/bin/zolvar}
seconds=${2:-15}
display=:97

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
pid=""
log=$(mktemp)
cleanup() {
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
    kill "$xvfb" 2>/dev/null || true
    rm -f "$log"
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
rss() { awk '/VmRSS/ {print $2 " kB"}' "/proc/$pid/status"; }

start_ms=$(($(date +%s%N) / 1000000))
ZOLVAR_FIRST_PAINT=1 "$program" >/dev/null 2>"$log" &
pid=$!
main=""
while [ -z "$main" ]; do
    for id in $(xdotool search --onlyvisible --name '^Zolvar [0-9]' 2>/dev/null); do
        width=$(xdotool getwindowgeometry "$id" | awk '/Geometry/ {split($2, s, "x"); print s[1]}')
        if [ "$width" = 800 ]; then main=$id; fi
    done
done
echo "main window mapped after $(($(date +%s%N) / 1000000 - start_ms)) ms"
for _ in $(seq 100); do grep -q '^first paint' "$log" && break; sleep 0.05; done
painted=$(awk '/^first paint/ {print $3; exit}' "$log")
echo "table first painted after $((painted - start_ms)) ms"
sleep 2
echo "resident memory at rest: $(rss)"
echo "CPU without the focus: $(cpu "$seconds") % of one core"

# Without a sound device a non-modal message comes first; Return closes it.
for id in $(xdotool search --onlyvisible --name '^Zolvar [0-9]' 2>/dev/null); do
    if [ "$id" != "$main" ]; then
        xdotool windowfocus --sync "$id" 2>/dev/null && xdotool key Return || true
    fi
done
xdotool windowfocus "$main"
sleep 2
echo "CPU with the focus, table at rest: $(cpu "$seconds") % of one core"

# A dealt hand: F2, then time for the deal and the computers' bidding; the
# hand then waits for the human (his trump, a question or his card).
xdotool key F2
sleep 12
echo "resident memory after a dealt hand: $(rss)"
echo "CPU while the dealt hand waits for the human: $(cpu "$seconds") % of one core"
