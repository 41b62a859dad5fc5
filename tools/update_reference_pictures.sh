#!/usr/bin/env bash
# Redraws the reference pictures of the play-through test (tests/scenarios/reference/*.png) from
# the program as it is now: builds, plays the route in a window and writes each screen's picture
# over its reference. Look at the pictures (git diff shows which changed) before committing them.
# Usage: tools/update_reference_pictures.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${1:-build}"
cmake --build "$BUILD" -j6 --target scenario_tests borrak
BORRAK_UPDATE_REFERENCES=1 "$BUILD/tests/scenario_tests" --gtest_filter='PlayThroughWindow.*'
git status --short tests/scenarios/reference
