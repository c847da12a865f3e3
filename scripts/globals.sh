#!/usr/bin/env bash
# Lists the writable objects with static storage in the program's libraries
# (src/): namespace-scope and function-local statics that live in .bss or
# .data, the state one game could share with another. Known platform needs are
# named in allowed; anything else makes the script fail.
# Usage: scripts/globals.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
allowed=(
    # The stop signals' handler writes to its socket pair: a signal handler
    # can reach nothing but a static.
    'zolvar::(anonymous namespace)::writeEnd'
)
found=$(for lib in "$build"/src/*/libzolvar_*.a; do
    objdump -t "$lib" | awk '{
        for (i = 1; i <= NF; i++)
            if ($i ~ /^\.(bss|data|tbss|tdata)/ && $i !~ /^\.data\.rel\.ro/) { print $NF; break }
    }'
done | c++filt | grep '^zolvar::' | grep -v -e 'guard variable' -e '::staticMetaObject$' | sort -u)
status=0
while IFS= read -r symbol; do
    [ -z "$symbol" ] && continue
    known=no
    for a in "${allowed[@]}"; do [ "$symbol" = "$a" ] && known=yes; done
    if [ "$known" = yes ]; then
        echo "allowed: $symbol"
    else
        echo "mutable: $symbol"
        status=1
    fi
done <<< "$found"
exit $status
