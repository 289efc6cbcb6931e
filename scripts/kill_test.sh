#!/usr/bin/env bash
# kill_test.sh [preset] [kills] [seed]: ends starts of the client by SIGKILL at random points of the login and of the
# switch into the town, each followed by a plain start that must reach the town with the chosen server and the stored
# account. A seed kills at the same shares of each stretch; the run ends by itself within ten minutes.
source "$(dirname "$0")/common.sh"

preset=${1:-release}
build "$preset" nimbus-tour sandbox_package sandbox_patch
shots="build/$preset/tour/kills"
mkdir -p "$shots"
if ! SDL_VIDEODRIVER=offscreen timeout 600 "build/$preset/bin/nimbus-tour" --package "build/$preset/sandbox/package" \
    --patches "build/$preset/sandbox/patches" --shots "$shots" --route kills --kills "${2:-20}" --seed "${3:-36}" \
    >"$shots.log" 2>&1; then
    cat "$shots.log"
    echo "kill test: FAILED"
    exit 1
fi
grep -a '^tour: kill-' "$shots.log"
echo "kill test: passed"
