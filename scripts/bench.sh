#!/usr/bin/env bash
# bench.sh [area]: prints one line per comparison, "area/name ratio target ok|SHORT".
source "$(dirname "$0")/common.sh"

scripts/install.sh build bench >&2
programs=$(find "bench/${1:-}" -name CMakeLists.txt -exec grep -l nimbus_benchmark {} + | sort | xargs dirname | tr / _)
build release $programs >&2
for program in $programs; do
    SDL_VIDEODRIVER=offscreen "build/release/bin/$program"
done
