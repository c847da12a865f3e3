# shellcheck shell=bash disable=SC2154
# Sourced by the tests of an installed program. run_until starts it off-screen
# with a home and XDG folders of its own, waits until the table has been
# painted, ends it with a signal and checks that it exited normally with its
# settings and statistics written into the XDG folders and nothing beside the
# program. Every wait has a limit, so a program that does not start or does not
# end fails the test instead of hanging it.
#
# The caller sets work to a temporary folder before sourcing this; on the way
# out a program still running is killed and the folder removed (KEEP=1 keeps
# it). fail counts a failure, expect_file fails when a file is missing.

limit_s=60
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

# run_until <program> <signal>
run_until() {
    local program=$1
    local signal=$2
    local run=$work/run-$signal
    mkdir -p "$run/home" "$run/config" "$run/data" "$run/cwd"
    mkdir -m 700 "$run/runtime"
    (
        cd "$run/cwd" &&
            exec env HOME="$run/home" XDG_CONFIG_HOME="$run/config" XDG_DATA_HOME="$run/data" \
                XDG_RUNTIME_DIR="$run/runtime" QT_QPA_PLATFORM=offscreen ZOLVAR_FIRST_PAINT=1 \
                "$program"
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
    local dir
    dir=$(dirname "$program")
    if [ -e "$dir/zolvar.ini" ] || [ -e "$dir/stats" ]; then
        fail "SIG$signal: files written beside the installed program"
    fi
}
