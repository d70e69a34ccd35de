#!/bin/sh
# Sets up, builds and starts the program from the folder that holds its coefficient files.
set -e
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
cmake --preset default -DTARVOMET_TESTS=OFF
cmake --build --preset default --target tarvomet -j"$(nproc)"
cd build/bin
exec ./tarvomet
