#!/usr/bin/env bash
# Sets up, builds the release program and runs it. With no arguments it opens the game's window where there is a
# display, and runs the headless game for 8 simulated seconds where there is none, with its store in ./out/data;
# any arguments go to tarmacvane instead.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target tarmacvane
if [ $# -eq 0 ]; then
    mkdir -p out/data
    if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
        set -- play --data-dir out/data --analytics out/analytics.jsonl
    else
        set -- run --seconds 8 --data-dir out/data --analytics out/analytics.jsonl
    fi
fi
exec ./build/release/tarmacvane "$@"
