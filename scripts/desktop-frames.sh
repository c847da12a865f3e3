#!/usr/bin/env bash
# Frame rate and CPU use of the main window while a card moves, with the table
# at 800 x 562 and at twice that, under Xvfb (see desktop-figures.sh). Needs
# the build's zolvar-frames with the pictures beside it, xvfb and xdotool.
#
#   scripts/desktop-frames.sh [build] [seconds]
set -euo pipefail
build=${1:-build}
seconds=${2:-10}
display=:96

Xvfb "$display" -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# The X server copies every frame to its screen: its CPU counts too, over the
# whole run of each size (the start included).
ticks() { awk '{print $14 + $15}' "/proc/$xvfb/stat"; }
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
for size in 800x562 1600x1124; do
    t0=$(ticks)
    s0=$(date +%s%N)
    "$build/bin/zolvar-frames" "$size" "$seconds"
    t1=$(ticks)
    s1=$(date +%s%N)
    awk -v d="$((t1 - t0))" -v hz="$(getconf CLK_TCK)" -v ns="$((s1 - s0))" \
        'BEGIN { printf "  X server: CPU %.1f %% of one core\n", d * 100 / hz / (ns / 1e9) }'
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
