#!/usr/bin/env bash
# Runs the benchmarks of a build made with -DVELT_BUILD_BENCHMARKS=ON and
# prints the table of ratios against the baselines of the same run.
#
#   bench/run.sh BUILD_DIR [extra Google Benchmark flags...]
#
# Results go to BUILD_DIR/bench-results: bench.json (every repetition and
# the medians), memory.json, table.md, and the generated input files below
# data/.
set -euo pipefail

build=${1:?usage: bench/run.sh BUILD_DIR [benchmark flags...]}
shift
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(dirname "$here")
out=$build/bench-results
mkdir -p "$out"

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export VELT_BENCH_DATA=$out/data

# Repetitions in random order, so that a burst of load from elsewhere on the
# machine spreads over measured and baseline runs alike.
echo "bench: running the benchmarks (console output in $out/console.txt)" >&2
"$build/bench/velt_bench" \
    --benchmark_repetitions=${VELT_BENCH_REPETITIONS:-15} \
    --benchmark_enable_random_interleaving=true \
    --benchmark_display_aggregates_only=true \
    --benchmark_min_time=0.05 \
    --benchmark_out="$out/bench.json" --benchmark_out_format=json \
    "$@" >"$out/console.txt"

# Each kind of object in a process of its own (see memory.cpp).
: >"$out/memory.json"
for kind in qaction action; do
    "$build/bench/velt_bench_memory" "$kind" 100000 >>"$out/memory.json" 2>/dev/null || true
done

python3 "$here/report.py" "$out/bench.json" "$out/memory.json" "$VELT_BENCH_DATA" \
    "$root/schemas/templates.xsd" --markdown "$out/table.md"
