#!/usr/bin/env bash
# Builds and starts the most that exists so far, which is the engine core under its tests.
exec "$(dirname "$0")/test.sh" -L platform
