#!/usr/bin/env bash
# zolvar-deal started with arguments: --help and -h print the usage to
# standard output and exit 0; a seed deals; a wrong argument gets its message
# on standard error and exit status 2.
#
#   arguments.sh <program>
set -uo pipefail
program=$1
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# arguments | exit status | start of standard output | part of standard error
cases=(
    "--help|0|Použití: zolvar-deal [semínko]|"
    "-h|0|Použití: zolvar-deal [semínko]|"
    "7 --help|0|Použití: zolvar-deal [semínko]|"
    "7|0|Trumf: |"
    "--nonsense|2||Semínko musí být celé nezáporné číslo: '--nonsense'"
    "-1x|2||Semínko musí být celé nezáporné číslo: '-1x'"
    "1 2|2||Použití: zolvar-deal [semínko]"
)
errfile=$(mktemp)
trap 'rm -f "$errfile"' EXIT
for case in "${cases[@]}"; do
    IFS='|' read -r arguments status out err <<<"$case"
    read -ra argv <<<"$arguments"
    got=$("$program" "${argv[@]}" 2>"$errfile")
    got_status=$?
    got_err=$(<"$errfile")
    [ "$got_status" = "$status" ] || fail "'$arguments': exit status $got_status"
    [[ $got == "$out"* ]] || fail "'$arguments' printed: $got"
    if [ -z "$err" ]; then
        [ -z "$got_err" ] || fail "'$arguments' wrote to standard error: $got_err"
    else
        [ -z "$got" ] || fail "'$arguments' printed: $got"
        [[ $got_err == *"$err"* ]] || fail "'$arguments' wrote to standard error: $got_err"
    fi
done

exit $((failures > 0))
