#!/usr/bin/env bash
# Runs the benchmarks of a build made with -DVELT_BUILD_BENCHMARKS=ON and
# prints the table of ratios against the baselines of the same run.
#
#   bench/run.sh BUILD_DIR [extra Google Benchmark flags...]
#
# Results go to BUILD_DIR/bench-results: bench.json (every repetition and
# the aggregates), memory.json, instructions.txt, table.md, and the generated
# input files below data/. VELT_BENCH_REPETITIONS sets the repetitions (15);
# VELT_BENCH_INSTRUCTIONS=0 skips the instruction counts.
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
for kind in qaction action answer; do
    "$build/bench/velt_bench_memory" "$kind" 100000 >>"$out/memory.json" 2>/dev/null || true
done

# Instruction counts of the file and index benchmarks under callgrind:
# unlike times, they do not move with the load on the machine, so they run
# side by side. Each counts only the function measured, over one pass.
: >"$out/instructions.txt"
if command -v valgrind >/dev/null && [ "${VELT_BENCH_INSTRUCTIONS:-1}" != 0 ]; then
    echo "bench: counting instructions with callgrind" >&2
    count() { # count NAME FILTER FUNCTION
        local dir=$out/callgrind/$1
        mkdir -p "$dir"
        VELT_BENCH_DATA=$dir/data valgrind --tool=callgrind --callgrind-out-file="$dir/out" \
            --collect-atstart=no --toggle-collect="$3" \
            "$build/bench/velt_bench" --benchmark_filter="^$2\$" --benchmark_min_time=0.0001 >/dev/null 2>&1 &&
            echo "$1 $(sed -n 's/^totals: //p' "$dir/out")" >>"$out/instructions.txt"
        rm -rf "$dir/data"
    }
    count templates/bare_pass templates/bare_pass 'Bench::bareXmlPass*' &
    count templates/validate templates/validate 'KALDOR::VELT::Cs::TemplateTools::validateTemplates*' &
    count templates/load templates/load 'KALDOR::VELT::Cs::TemplateTools::loadTemplate*' &
    count actions/bare_pass actions/bare_pass 'Bench::bareActionPass*' &
    count actions/load actions/load 'KALDOR::VELT::Cs::ActionPool::load(QString const&)' &
    count search/bare_read_texts search/bare_read_texts 'Bench::bareReadTexts*' &
    count search/build_index search/build_index 'KALDOR::VELT::Cs::ActionSearch::refresh*' &
    count command_line/bare_read_parse command_line/bare_read_parse '*bareReadAndParse*' &
    count command_line/run_script command_line/run_script 'KALDOR::VELT::Cs::CommandLine::runScript*' &
    count layouts/bare_pass layouts/bare_pass 'Bench::bareXmlPass*' &
    count layouts/load layouts/load 'KALDOR::VELT::Cs::UiLayout::load*' &
    wait
fi

python3 "$here/report.py" "$out/bench.json" "$out/memory.json" "$VELT_BENCH_DATA" \
    "$root/schemas/templates.xsd" --instructions "$out/instructions.txt" --markdown "$out/table.md"
