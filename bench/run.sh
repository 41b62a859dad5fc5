#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs them all, in plain text. Each comparison ends with
#   ratio <name>: <median of engine / baseline over its runs>
#   spread <name>: <lowest> .. <highest> over <n> runs
# Extra arguments go to every benchmark program (say --benchmark_filter=frame_physics_1200).
set -euo pipefail
cd "$(dirname "$0")/.."
./test.sh --deps-only
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBORRAK_TESTS=OFF -DBORRAK_BENCH=ON >/dev/null
cmake --build build-bench -j"${BENCH_JOBS:-$(nproc)}"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
status=0
for b in build-bench/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_color=false "$@" || status=1
done
exit $status
