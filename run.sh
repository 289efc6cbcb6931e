#!/usr/bin/env bash
# Builds the client, packs the sample content and its patch, starts the stand-in servers and opens the client in a
# window; closing it ends everything. `./run.sh --headless --shots DIR` plays the tour by injected input instead,
# and so does `./run.sh` where there is no display; `--route NAME` picks the tour's road (main, debug, account, faults),
# and `--width W --height H` its screen, such as 720 by 1280 for a phone held upright.
source "$(dirname "$0")/scripts/common.sh"

usage="usage: ./run.sh [--headless [--shots DIR] [--route NAME] [--width W --height H]]"
headless=false
shots=""
route=main
size=()
while [ $# -gt 0 ]; do
    case "$1" in
    --headless) headless=true ;;
    --shots)
        shots=${2:?$usage}
        shift
        ;;
    --route)
        route=${2:?$usage}
        shift
        ;;
    --width | --height)
        size+=("$1" "${2:?$usage}")
        shift
        ;;
    *)
        echo "$usage" >&2
        exit 2
        ;;
    esac
    shift
done
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && ! $headless; then
    echo "There is no display, so this plays the tour headless; its pictures go to build/release/tour."
    headless=true
fi
if $headless && [ -z "$shots" ]; then
    shots=build/release/tour
fi

scripts/install.sh build
build release nimbus nimbus-sandbox nimbus-tour sandbox_package sandbox_patch
bin=build/release/bin
package=build/release/sandbox/package
patches=build/release/sandbox/patches

if $headless; then
    mkdir -p "$shots"
    status=0
    "$bin/nimbus-tour" --package "$package" --patches "$patches" --shots "$shots" --route "$route" "${size[@]}" ||
        status=$?
    echo "The pictures are in $(realpath "$shots")"
    exit $status
fi

"$bin/nimbus-sandbox" --patches "$patches" &
servers=$!
trap 'kill $servers 2>/dev/null; wait $servers 2>/dev/null' EXIT
sleep 0.5
if ! kill -0 $servers 2>/dev/null; then
    echo "The stand-in servers did not start; is another run.sh still using ports 47000 to 47007?" >&2
    exit 1
fi
# What the client installs and saves stays here, so that a second start skips it.
"$bin/nimbus" --package "$package" --data build/release/client
