#!/usr/bin/env bash
# The program started with arguments: --help and --version answer without a
# display; a wrong argument gets its message and exit status 2, and no window
# opens (the program ends at once, also on the offscreen platform).
#
#   arguments.sh <program>
set -uo pipefail
program=$1
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help 2>&1) || fail "--help exit status $?"
[[ $out == "Použití: zolvar"* ]] || fail "--help printed: $out"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version 2>&1) || fail "--version exit status $?"
[[ $out == "Zolvar "*", build "* ]] || fail "--version printed: $out"

err=$(QT_QPA_PLATFORM=offscreen timeout 60 "$program" --nonsense 2>&1 >/dev/null)
status=$?
[ "$status" = 2 ] || fail "--nonsense exit status $status"
[[ $err == *"Neznámý parametr '--nonsense'. Nápovědu vypíše zolvar --help."* ]] ||
    fail "--nonsense printed: $err"

exit $((failures > 0))
