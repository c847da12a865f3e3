#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks the layout there, then
# starts the installed program off-screen with a home and XDG folders of its
# own, once for each of SIGTERM and SIGINT: each must end it normally, with its
# settings and statistics written into the XDG folders and nothing beside the
# program (see runprogram.sh).
#
#   installed_run.sh <cmake> <build folder> <application id>
set -uo pipefail

cmake=$1
build=$2
app_id=$3

work=$(mktemp -d)
# shellcheck source=runprogram.sh
source "$(dirname "$0")/runprogram.sh"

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
entry=$share/applications/$app_id.desktop
expect_file "$entry"
for line in 'Name=Zolvar' 'Exec=zolvar' 'Icon=zolvar' 'Categories=Game;CardGame;'; do
    grep -qxF "$line" "$entry" || fail "$entry lacks the line $line"
done
expect_file "$share/metainfo/$app_id.metainfo.xml"
expect_file "$share/man/man6/zolvar.6.gz"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$entry" || fail "$entry is not a valid desktop entry"
fi
if [ -n "$(find "$prefix" -name zolvar-build-tree)" ]; then
    fail "the build tree's marker was installed"
fi
if [ -n "$(find "$prefix" -name '*_tests' -o -name 'zolvar-*' -type f -path '*/bin/*')" ]; then
    fail "more than the program was installed into bin/"
fi

run_until "$prefix/bin/zolvar" TERM
run_until "$prefix/bin/zolvar" INT

if [ $failures -gt 0 ]; then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "installed program: layout, start, SIGTERM and SIGINT all right"
