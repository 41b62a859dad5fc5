#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds the game and every test, and runs them all:
# the unit, data and scenario tests (under a virtual display for the window tests), the same
# tests built with AddressSanitizer and UndefinedBehaviorSanitizer, and each fuzz target briefly.
#   ./test.sh              everything
#   ./test.sh --quick      the plain build's tests only
#   ./test.sh --deps-only  install the packages and stop
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh
[ "${1:-}" = "--deps-only" ] && exit 0
JOBS=$(nproc)

run_ctest() {  # build dir
  # Window tests need a display: give them a virtual one.
  xvfb-run -a -s "-screen 0 1280x720x24" ctest --test-dir "$1" --output-on-failure -j "$JOBS" --timeout 600
}

echo "== build"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$JOBS"
echo "== tests"
run_ctest build
[ "${1:-}" = "--quick" ] && exit 0

echo "== tests with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBORRAK_SANITIZE=ON >/dev/null
cmake --build build-asan -j "$JOBS"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 run_ctest build-asan

echo "== fuzz targets"
if ls tests/fuzz/*.cpp >/dev/null 2>&1; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBORRAK_TESTS=OFF \
    -DBORRAK_FUZZ=ON -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" >/dev/null
  cmake --build build-fuzz -j "$JOBS"
  for f in build-fuzz/tests/fuzz/fuzz_*; do
    name=$(basename "$f"); name=${name#fuzz_}
    corpus=tests/fuzz/corpus/$name
    work=$(mktemp -d)
    [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/
    echo "-- $name"
    # Leaks count as findings: each input's own allocations must all come back.
    ASAN_OPTIONS=detect_leaks=1 "$f" -max_total_time="${FUZZ_SECONDS:-30}" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=0 "$work" 2>&1 | tail -n 2
    rm -rf "$work"
  done
fi
echo "== all tests passed"
