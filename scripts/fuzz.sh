#!/usr/bin/env bash
# fuzz.sh [seconds] [area]: runs each fuzzer of the ASan build for that long. Findings are kept in build/asan/findings.
source "$(dirname "$0")/common.sh"

scripts/install.sh build checks
folders=$(find "fuzz/${2:-}" -name CMakeLists.txt -exec grep -l nimbus_fuzzer {} + | sort | xargs dirname)
build asan $(tr / _ <<<"$folders")

# The fuzzers that store files sync each write; in a folder in memory that costs no disk round trip per input.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi

fuzz_one() {
    local seconds=$1 folder=$2 name=${2//\//_}
    # The first folder receives new inputs, so the committed corpus stays as it is.
    mkdir -p "build/asan/grown/$name" build/asan/findings
    if "build/asan/bin/$name" -max_total_time="$seconds" -timeout=30 -artifact_prefix="build/asan/findings/$name-" \
        "build/asan/grown/$name" "$folder/corpus" >"build/asan/$name.log" 2>&1; then
        echo "$folder: $(grep -a '^Done' "build/asan/$name.log")"
    else
        tail -n 60 "build/asan/$name.log"
        echo "$folder: FAILED"
        return 1
    fi
}
export -f fuzz_one
SDL_VIDEODRIVER=offscreen xargs -n 1 -P "$JOBS" bash -c 'fuzz_one "$@"' fuzz "${1:-60}" <<<"$folders"
