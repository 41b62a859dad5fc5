#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs them all; each prints a last line "ratio <name>: <value>".
set -euo pipefail
cd "$(dirname "$0")/.."
./test.sh --deps-only
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBORRAK_TESTS=OFF -DBORRAK_BENCH=ON >/dev/null
cmake --build build-bench -j"$(nproc)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
status=0
for b in build-bench/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_min_time=0.2 || status=1
done
exit $status
