#!/usr/bin/env bash
# Draws the main window (English and Chinese, a dozen channels), the port settings window and the
# device-information window offscreen into docs/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target mv38_screenshots mv38_language_files
mkdir -p docs
QT_QPA_PLATFORM=offscreen build/bin/mv38_screenshots docs
ls docs/*.png
