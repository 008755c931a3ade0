#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build side by side for the same time.
#
#   fuzz/run.sh BUILD_DIR [SECONDS]     (default 60 s)
#
# Seeds come from the test fixtures (tests/*/data) and examples/; what a target
# finds new is kept in BUILD_DIR/fuzz/corpus/<target>, so later runs go on from
# there. A crash, hang, leak or sanitizer report leaves its input in
# BUILD_DIR/fuzz/artifacts/<target>/ and makes the script fail; the log of each
# target is BUILD_DIR/fuzz/logs/<target>.log.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(dirname "$here")
build=$(cd "${1:?usage: fuzz/run.sh BUILD_DIR [SECONDS]}" && pwd)
seconds=${2:-60}
work=$build/fuzz

# target  file name patterns of its seeds  dictionary  (xml: with the XML syntax's)
targets=(
    "fuzz_action_file    *.vcui        action_file    xml"
    "fuzz_template_load  *.tcmd        template_file  xml"
    "fuzz_template_check *.tcmd        template_file  xml"
    "fuzz_map_file       .map|*.map    map_file       xml"
    "fuzz_shortcut_file  *.vkeys       shortcut_file  xml"
    "fuzz_prompt_input   *.prompt      prompt_input   plain"
    "fuzz_script_file    *.vscr        script_file    plain"
    "fuzz_alias_file     *.valias      alias_file     plain"
    "fuzz_layout_file    *.vlayout     layout_file    xml"
)

export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tests/lsan.supp:print_suppressions=0}
export QT_QPA_PLATFORM=offscreen

seed() { # seed TARGET PATTERNS: copies matching fixtures, named by their contents
    local dir=$work/seeds/$1 patterns=$2 args=() p
    mkdir -p "$dir"
    IFS='|' read -r -a list <<<"$patterns"
    for p in "${list[@]}"; do args+=(-o -name "$p"); done
    find "$root"/tests/*/data "$root"/examples -type f -size -1000k \( "${args[@]:1}" \) -print0 2>/dev/null |
        while IFS= read -r -d '' f; do cp "$f" "$dir/$(sha1sum "$f" | cut -c1-40)"; done
}

pids=()
for t in "${targets[@]}"; do
    read -r name patterns dict syntax <<<"$t"
    bin=$build/fuzz/$name
    [ -x "$bin" ] || { echo "fuzz/run.sh: $bin is missing; build with -DVELT_BUILD_FUZZERS=ON" >&2; exit 2; }
    seed "$name" "$patterns"
    mkdir -p "$work/corpus/$name" "$work/artifacts/$name" "$work/logs"
    if [ "$syntax" = xml ]; then
        cat "$here/xml.dict" "$here/$dict.dict" >"$work/$name.dict"
    else
        cp "$here/$dict.dict" "$work/$name.dict"
    fi
    "$bin" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
        -print_final_stats=1 -dict="$work/$name.dict" \
        -artifact_prefix="$work/artifacts/$name/" \
        "$work/corpus/$name" "$work/seeds/$name" >"$work/logs/$name.log" 2>&1 &
    pids+=($!)
done

status=0
printf '%-20s %8s %12s %10s %8s  %s\n' target seconds executions exec/s corpus result
i=0
for t in "${targets[@]}"; do
    read -r name _ <<<"$t"
    rc=0
    wait "${pids[$i]}" || rc=$?
    i=$((i + 1))
    log=$work/logs/$name.log
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
    files=$(find "$work/corpus/$name" -type f | wc -l)
    result=ok
    if [ "$rc" -ne 0 ]; then
        result="FAILED (exit $rc): $(ls "$work/artifacts/$name" | tr '\n' ' ')see $log"
        status=1
    fi
    printf '%-20s %8s %12s %10s %8s  %s\n' "$name" "$seconds" "${runs:-?}" "${rate:-?}" "$files" "$result"
done
exit $status
