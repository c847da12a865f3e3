#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks the layout there, then
# starts the installed program off-screen with a home and XDG folders of its
# own, once for each of SIGTERM and SIGINT: each must end it normally, with its
# settings and statistics written into the XDG folders and nothing beside the
# program. Every wait has a limit, so a program that does not start or does
# not end fails the test instead of hanging it.
#
#   installed_run.sh <cmake> <build folder>
set -uo pipefail

cmake=$1
build=$2
limit_s=60

work=$(mktemp -d)
pid=""
cleanup() {
    if [ -n "$pid" ]; then kill -KILL "$pid" 2>/dev/null; fi
    [ -n "${KEEP:-}" ] && echo "kept $work" || rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
expect_file() {
    [ -f "$1" ] || fail "missing $1"
}

prefix=$work/prefix
if ! "$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
    cat "$work/install.log" >&2
    fail "cmake --install failed"
    exit 1
fi

# The layout under the prefix.
[ -x "$prefix/bin/zolvar" ] || fail "bin/zolvar is not an executable"
share=$prefix/share
for file in manual.html images/one.png images/two.png images/standard.bmp images/bubbles.png \
    images/one@2x.png images/zolvar.png wav/karta1.wav wav/rozdani1.wav; do
    expect_file "$share/zolvar/$file"
done
for size in 48 256; do
    icon=$share/icons/hicolor/${size}x${size}/apps/zolvar.png
    expect_file "$icon"
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    if [ -f "$icon" ]; then
        read -r w h < <(od -An -tu1 -j16 -N8 "$icon" |
            awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
        [ "$w $h" = "$size $size" ] || fail "$icon is ${w}x${h}, not ${size}x${size}"
    fi
done
entry=$share/applications/zolvar.desktop
expect_file "$entry"
for line in 'Name=Zolvar' 'Exec=zolvar' 'Icon=zolvar' 'Categories=Game;CardGame;'; do
    grep -qxF "$line" "$entry" || fail "$entry lacks the line $line"
done
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$entry" || fail "$entry is not a valid desktop entry"
fi
if [ -n "$(find "$prefix" -name zolvar-build-tree)" ]; then
    fail "the build tree's marker was installed"
fi
if [ -n "$(find "$prefix" -name '*_tests' -o -name 'zolvar-*' -type f -path '*/bin/*')" ]; then
    fail "more than the program was installed into bin/"
fi

# Runs the installed program until `signal` ends it.
run_until() {
    local signal=$1
    local run=$work/run-$signal
    mkdir -p "$run/home" "$run/config" "$run/data" "$run/cwd"
    mkdir -m 700 "$run/runtime"
    (
        cd "$run/cwd" &&
            exec env HOME="$run/home" XDG_CONFIG_HOME="$run/config" XDG_DATA_HOME="$run/data" \
                XDG_RUNTIME_DIR="$run/runtime" QT_QPA_PLATFORM=offscreen ZOLVAR_FIRST_PAINT=1 \
                "$prefix/bin/zolvar"
    ) 2>"$run/stderr" &
    pid=$!

    # Up: the table has been painted, so the event loop runs.
    local tries=$((limit_s * 10))
    while ! grep -q '^first paint' "$run/stderr" && kill -0 "$pid" 2>/dev/null &&
        [ $tries -gt 0 ]; do
        sleep 0.1
        tries=$((tries - 1))
    done
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"
        fail "SIG$signal: the program ended by itself with status $?"
        cat "$run/stderr" >&2
        pid=""
        return
    fi
    if ! grep -q '^first paint' "$run/stderr"; then
        fail "SIG$signal: the table was not painted within $limit_s s"
        return
    fi

    kill -"$signal" "$pid"
    tries=$((limit_s * 10))
    while kill -0 "$pid" 2>/dev/null && [ $tries -gt 0 ]; do
        sleep 0.1
        tries=$((tries - 1))
    done
    if kill -0 "$pid" 2>/dev/null; then
        fail "SIG$signal: the program did not end within $limit_s s"
        return
    fi
    wait "$pid"
    local status=$?
    pid=""
    [ "$status" -eq 0 ] || fail "SIG$signal: exit status $status"

    expect_file "$run/config/zolvar/zolvar.ini"
    grep -q '^\[Players\]' "$run/config/zolvar/zolvar.ini" 2>/dev/null ||
        fail "SIG$signal: zolvar.ini holds no players"
    for file in attack.ini defence.ini finance.ini; do
        expect_file "$run/data/zolvar/stats/$file"
    done
    expect_file "$run/data/zolvar/money.log"
    local strays
    strays=$(find "$run/home" "$run/cwd" -mindepth 1)
    [ -z "$strays" ] || fail "SIG$signal: files written outside the XDG folders: $strays"
    if [ -e "$prefix/bin/zolvar.ini" ] || [ -e "$prefix/bin/stats" ]; then
        fail "SIG$signal: files written beside the installed program"
    fi
}

run_until TERM
run_until INT

if [ $failures -gt 0 ]; then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "installed program: layout, start, SIGTERM and SIGINT all right"
