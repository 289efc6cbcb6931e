#!/usr/bin/env bash
# Formats the C++ files, or with --check names those that are not formatted.
source "$(dirname "$0")/common.sh"

mode=(-i)
if [ "${1:-}" = --check ]; then
    mode=(--dry-run --Werror)
fi
git ls-files -zco --exclude-standard '*.h' '*.cpp' | xargs -0 -n 40 -P "$JOBS" clang-format-19 "${mode[@]}"
