#!/usr/bin/env bash
# Builds everything and runs the tests. Arguments go to ctest: `./test.sh -L battle` runs one area.
source "$(dirname "$0")/scripts/common.sh"

scripts/install.sh build
build release
ctest --preset release -j "$JOBS" "$@"
