#!/usr/bin/env bash
# Installs the Debian packages the project needs; only what is missing, quietly.
# Extra package names given as arguments are installed too (scripts/fuzz.sh
# passes its compiler this way). Also generates the cs_CZ.UTF-8 locale that a
# test switches to.
set -euo pipefail

packages=(
    g++ make cmake ninja-build mold pkg-config python3
    libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
    locales
    qt6-base-dev qt6-svg-dev qt6-multimedia-dev qt6-qpa-plugins qt6-translations-l10n
    fonts-dejavu-core kdegames-card-data-kf5 xvfb xdotool desktop-file-utils
    # cpack -G DEB with its dependencies (dpkg-shlibdeps, file) and the checks of the package
    dpkg-dev file appstream man-db groff-base
    "$@"
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi

if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    # apt's chatter (debconf notes included) is shown only when a step fails.
    if ! out=$($sudo apt-get update -qq 2>&1) ||
        ! out=$($sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" 2>&1); then
        echo "$out" >&2
        exit 1
    fi
fi

if ! locale -a 2>/dev/null | grep -qix 'cs_CZ\.utf-\?8'; then
    echo "setup: generating the cs_CZ.UTF-8 locale"
    $sudo localedef -i cs_CZ -c -f UTF-8 cs_CZ.UTF-8
fi
