#!/usr/bin/env bash
# Runs the seeded battles on this CPU and on an emulated ARM64, and names the first frame and field that differ.
source "$(dirname "$0")/common.sh"

scripts/install.sh build arm64
build release nimbus-battle-trace
build arm64 nimbus-battle-trace
build/release/bin/nimbus-battle-trace write build/battle-traces.txt
qemu-aarch64 build/arm64/bin/nimbus-battle-trace check build/battle-traces.txt
