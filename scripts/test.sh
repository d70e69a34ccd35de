#!/bin/sh
# Sets up, builds and runs every test: once plain, once under ASan and UBSan.
set -e
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
export QT_QPA_PLATFORM=offscreen
export TARVOMET_SOURCE_DIR="$(pwd)"
for preset in default asan; do
  cmake --preset "$preset" -DTARVOMET_TESTS=ON
  cmake --build --preset "$preset" -j"$(nproc)"
  ctest --preset "$preset"
done
