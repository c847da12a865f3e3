#!/usr/bin/env bash
# Builds the Debian package into a temporary folder (the build tree stays as it
# is), checks its control fields and file list, validates the desktop entry,
# the AppStream file and the manual page, then unpacks it into a throw-away
# root and runs the program from there (see runprogram.sh): the data must be
# found through ../share/zolvar whatever the root.
#
#   deb_package.sh <cpack> <build folder> <version> <application id>
# Exits 77 (skipped) when a tool it needs is missing.
set -uo pipefail

cpack=$1
build=$2
version=$3
app_id=$4

for tool in dpkg-deb dpkg-shlibdeps file appstreamcli desktop-file-validate man; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is missing (scripts/setup.sh installs it)"
        exit 77
    fi
done

work=$(mktemp -d)
# shellcheck source=runprogram.sh
source "$(dirname "$0")/runprogram.sh"

if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    fail "cpack failed"
    exit 1
fi
deb=$work/out/zolvar_${version}_$(dpkg --print-architecture).deb
if [ ! -f "$deb" ]; then
    fail "cpack wrote no $(basename "$deb")"
    ls "$work/out" >&2
    exit 1
fi

# Control fields: Depends must come from the libraries, so it names Qt's.
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = zolvar ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
for name in Maintainer Homepage Description; do
    [ -n "$(field "$name")" ] || fail "no $name field"
done
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6; do
    [[ ", $(field Depends)," == *", $library "* ]] || fail "Depends lacks $library: $(field Depends)"
done

# The file list: everything the program reads, the files for the desktop, and
# nothing of the build tree's.
dpkg-deb --contents "$deb" >"$work/contents" || fail "dpkg-deb --contents failed"
awk '$1 !~ /^d/ {print $6}' "$work/contents" | sed 's|^\./|/|' | sort >"$work/files"
expected=(
    /usr/games/zolvar
    /usr/share/zolvar/manual.html
    "/usr/share/applications/$app_id.desktop"
    "/usr/share/metainfo/$app_id.metainfo.xml"
    /usr/share/man/man6/zolvar.6.gz
    /usr/share/doc/zolvar/copyright
)
for picture in one.png two.png bubbles.png zolvar.png standard.bmp modry.bmp zeleny.bmp hnedy.bmp; do
    expected+=("/usr/share/zolvar/images/$picture" "/usr/share/zolvar/images/${picture%.*}@2x.${picture##*.}")
done
for sound in flek1 hlaska1 karta1 karta2 karta3 mince1 prohra1 rozdani1 vyhra1; do
    expected+=("/usr/share/zolvar/wav/$sound.wav")
done
for size in 48 128 256; do
    expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/zolvar.png")
done
for file in "${expected[@]}"; do
    grep -qxF "$file" "$work/files" || fail "the package lacks $file"
done
strays=$(grep -vE '^/usr/(games/zolvar|share/(zolvar/(images|wav)/|zolvar/manual\.html|applications/|metainfo/|icons/hicolor/|man/man6/|doc/zolvar/))' \
    "$work/files")
[ -z "$strays" ] || fail "unexpected files in the package: $strays"
awk '{print $2}' "$work/contents" | grep -vqx 'root/root' && fail "files not owned by root"
awk '$1 ~ /^d/ && $1 != "drwxr-xr-x"' "$work/contents" | grep -q . && fail "folders not 0755"
grep -qE '^-rwxr-xr-x .* \./usr/games/zolvar$' "$work/contents" ||
    fail "/usr/games/zolvar is not an executable: $(grep games/zolvar "$work/contents")"

root=$work/root
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x failed"

desktop-file-validate "$root/usr/share/applications/$app_id.desktop" ||
    fail "the desktop entry is not valid"
# --strict fails on warnings too; --pedantic shows the smallest hints.
appstreamcli validate --no-net --strict --pedantic "$root/usr/share/metainfo/$app_id.metainfo.xml" ||
    fail "the AppStream file is not valid"
# The tree check pairs the AppStream file with its desktop entry and icon.
appstreamcli validate-tree --no-net --strict --pedantic "$root" ||
    fail "the AppStream file does not fit the installed tree"

page=$root/usr/share/man/man6/zolvar.6.gz
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings=all -l "$page" 2>&1 >"$work/man.txt")
[ -z "$warnings" ] || fail "the manual page renders with warnings: $warnings"
grep -q '^ZOLVAR(6)' "$work/man.txt" || fail "the manual page rendered no header"
for section in NAME SYNOPSIS OPTIONS KEYS FILES; do
    grep -qx "$section" "$work/man.txt" || fail "the manual page has no section $section"
done

# The unpacked program answers --version and runs until SIGTERM.
[[ $("$root/usr/games/zolvar" --version 2>&1) == "Zolvar "* ]] ||
    fail "the unpacked program does not answer --version"
run_until "$root/usr/games/zolvar" TERM

if [ $failures -gt 0 ]; then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "Debian package $(basename "$deb"): $(stat -c %s "$deb") bytes, $(wc -l <"$work/files") files, all checks passed"
