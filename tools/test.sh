#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the normal build with all
# programs, then the core again under AddressSanitizer and UndefinedBehaviorSanitizer (with clang,
# which also builds and briefly runs the fuzz targets).
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
jobs=$(nproc)
# Tests keep their per-user files (port numbers, settings fallback) away from the user's own.
export XDG_CONFIG_HOME="$PWD/build/test-config"
mkdir -p "$XDG_CONFIG_HOME"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMV38_SANITIZE=ON -DMV38_WITH_QT=OFF \
  -DMV38_BENCH=OFF -DCMAKE_CXX_COMPILER=clang++-14
cmake --build build-asan -j "$jobs"
(cd build-asan && ctest --output-on-failure -j "$jobs")
