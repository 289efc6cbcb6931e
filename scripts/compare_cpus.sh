#!/usr/bin/env bash
# Runs the seeded battles on this CPU and on an emulated ARM64, and names the first frame and field that differ.
# usage: compare_cpus.sh [BATTLES]: also replays on both the battles that a tour's game server received, as the tour
# writes them beside its pictures, and names the first battle and field of an end message that differs.
source "$(dirname "$0")/common.sh"

battles=${1:-}
if [ -n "$battles" ] && [ ! -f "$battles" ]; then
    echo "compare_cpus.sh: $battles is missing; the release tour writes it" >&2
    exit 1
fi
scripts/install.sh build arm64
build release nimbus-battle-trace
build arm64 nimbus-battle-trace
build/release/bin/nimbus-battle-trace write build/battle-traces.txt
qemu-aarch64 build/arm64/bin/nimbus-battle-trace check build/battle-traces.txt
# Ten thousand battles' traces fill some 800 MB; a failed check keeps them to look at.
rm build/battle-traces.txt
if [ -n "$battles" ]; then
    build/release/bin/nimbus-battle-trace replay "$battles"
    qemu-aarch64 build/arm64/bin/nimbus-battle-trace replay "$battles"
fi
