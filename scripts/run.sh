#!/usr/bin/env bash
# Sets up, builds the release program and runs it. With no arguments it runs the headless game for 8 simulated
# seconds with its store in ./out/data; any arguments go to tarmacvane instead.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target tarmacvane
if [ $# -eq 0 ]; then
    mkdir -p out/data
    set -- run --seconds 8 --data-dir out/data --analytics out/analytics.jsonl
fi
exec ./build/release/tarmacvane "$@"
