#!/usr/bin/env bash
# Builds Tendaro and runs all its tests. Needs no display.
# Usage: ./test.sh [--sanitize]    (--sanitize: under ASan and UBSan, in build/sanitize)
set -euo pipefail
cd "$(dirname "$0")"

folder=build
options=(-DBUILD_TESTING=ON "-DCMAKE_COMPILE_WARNING_AS_ERROR=${CI:-OFF}")
case "$*" in
"") ;;
--sanitize)
    folder=build/sanitize
    options+=(-DCMAKE_BUILD_TYPE=Debug -DTENDARO_SANITIZE=ON)
    export LSAN_OPTIONS="suppressions='$PWD/tests/foreign_leaks.txt'"
    ;;
*)
    echo "Usage: ./test.sh [--sanitize]" >&2
    exit 2
    ;;
esac

scripts/install-packages.sh run test
scripts/build.sh "$folder" "${options[@]}"
ctest --test-dir "$folder" --parallel "$(nproc)" --timeout 120 --no-tests=error --output-on-failure
