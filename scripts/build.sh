#!/usr/bin/env bash
# Configures and builds, optimised unless an option says otherwise.
# Usage: build.sh BUILD_FOLDER [CMAKE_OPTION...]
set -euo pipefail

folder=$1
shift
cmake -S "$(dirname "$0")/.." -B "$folder" -G Ninja --log-level=WARNING "$@"
cmake --build "$folder"
