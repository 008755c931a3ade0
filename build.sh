#!/usr/bin/env bash
# Set-up, build, tests and programs of the command system library.
#
#   ./build.sh run                 build everything and run the example job
#   ./build.sh test [--asan|--tsan] build and run every test with CTest
#   ./build.sh bench               build and run the benchmarks
#   ./build.sh fuzz [SECONDS]      build and run each fuzz target (default 60 s)
#   ./build.sh install PREFIX      build and install into PREFIX
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cd "$here"
# JOBS caps the parallel compile and test jobs (default: every core).
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

base_packages=(cmake g++ make pkg-config qtbase5-dev qttools5-dev qttools5-dev-tools libboost-dev
               libgtest-dev libgmock-dev libxml2-utils)

# Installs the Debian packages that are missing; does nothing when all are there.
need() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "build.sh: installing ${missing[*]}" >&2
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure() { # configure DIR ARGS...
    local dir=$1; shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
}

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

cmd=${1:-}
[ $# -gt 0 ] && shift
case "$cmd" in
run)
    need "${base_packages[@]}"
    configure build
    if [ -x build/apps/cstool/cstool ]; then
        build/apps/cstool/cstool check examples
        build/apps/cstool/cstool map check examples/templates
        build/apps/cstool/cstool show examples/templates line
        build/apps/cstool/cstool shortcuts examples/actions examples/shortcuts/defaults.vkeys
        build/apps/csdemo/csdemo --screenshot build/csdemo.png && echo "screenshot: build/csdemo.png"
    else
        build/apps/csexample/csexample
    fi
    ;;
test)
    mode=${1:-}
    case "$mode" in
    "") need "${base_packages[@]}"; dir=build; extra=() ;;
    --asan) need "${base_packages[@]}"; dir=build-asan; extra=(-DVELT_SANITIZE=address -DVELT_BUILD_APPS=ON)
            export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:fast_unwind_on_malloc=0}
            export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
            export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/tests/lsan.supp} ;;
    --tsan) need "${base_packages[@]}"; dir=build-tsan; extra=(-DVELT_SANITIZE=thread)
            export TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1:suppressions=$here/tests/tsan.supp} ;;
    *) echo "usage: ./build.sh test [--asan|--tsan]" >&2; exit 2 ;;
    esac
    configure "$dir" "${extra[@]}"
    ctest --test-dir "$dir" --output-on-failure -j "$jobs"
    ;;
bench)
    need "${base_packages[@]}" libbenchmark-dev
    cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVELT_BUILD_BENCHMARKS=ON >/dev/null
    cmake --build build-bench -j "$jobs"
    bench/run.sh build-bench
    ;;
fuzz)
    seconds=${1:-60}
    need "${base_packages[@]}" clang libclang-rt-14-dev
    CXX=clang++ CC=clang cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
        -DVELT_BUILD_APPS=OFF -DVELT_BUILD_FUZZERS=ON >/dev/null
    cmake --build build-fuzz -j "$jobs"
    fuzz/run.sh build-fuzz "$seconds"
    ;;
install)
    prefix=${1:?usage: ./build.sh install PREFIX}
    need "${base_packages[@]}"
    configure build
    cmake --install build --prefix "$prefix"
    ;;
*)
    sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
    ;;
esac
