#!/usr/bin/env bash
# Builds and starts the most that exists so far: the sample town, drawn off screen.
source "$(dirname "$0")/scripts/common.sh"

scripts/install.sh build
build release tests_sandbox_art
build/release/bin/tests_sandbox_art --gtest_brief=1 --gtest_filter='SampleArt.TheTown*'
echo "The pictures are in $PWD/build/release/screenshots"
