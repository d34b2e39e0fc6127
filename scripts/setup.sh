#!/usr/bin/env bash
# Installs the Debian packages the build needs, only when one is missing.
set -euo pipefail
# The window: SDL2 and SDL2_ttf with their font, OpenGL ES and EGL through Mesa's software drivers, libpng for
# screenshots; Xvfb gives the screenshot checks a display, desktop-file-utils checks the desktop entry.
packages=(cmake ninja-build g++ pkg-config libglm-dev libbullet-dev libsqlite3-dev libfmt-dev libcli11-dev
          libgtest-dev libgmock-dev libbenchmark-dev
          libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core libgles-dev libegl-dev libgl1-mesa-dri libegl-mesa0
          libglx-mesa0 libpng-dev xvfb xauth desktop-file-utils)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
