#!/usr/bin/env bash
# Measures the optimised build against floors taken in the same run. It makes its own data in /tmp.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh run test
scripts/build.sh build -DBUILD_TESTING=ON
QT_QPA_PLATFORM=xcb xvfb-run --auto-servernum --server-args "-screen 0 1280x1024x24" \
    build/benchmark/tendaro_benchmark
