#!/usr/bin/env bash
# Builds an optimised build/tendaro and starts it among the example drawings.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh run
scripts/build.sh build -DBUILD_TESTING=OFF

if [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-} ]]; then
    cat >&2 <<'END'

Tendaro is built (build/tendaro), but there is no display to show its window on.
Run ./run.sh again from a terminal on your desktop, or log in with "ssh -X".
The tests need no display: ./test.sh
END
    exit 1
fi

cd examples
exec ../build/tendaro
