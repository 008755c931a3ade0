#!/usr/bin/env bash
# Set-up, build, tests and programs of the command system library.
#
#   ./build.sh run                 build the library and programs, run the example job
#   ./build.sh test [--asan|--tsan] build everything and run every test with CTest
#   ./build.sh bench               build and run the benchmarks
#   ./build.sh fuzz [SECONDS]      build and run each fuzz target (default 60 s)
#   ./build.sh install PREFIX      build the library and programs, install them into PREFIX
#   ./build.sh docs                build the API reference into build-docs/html
#   ./build.sh translations        refresh the library's and csdemo's catalogues from the sources
#   --qt6 with any of them builds on Qt 6 (in build-qt6, ...) instead of Qt 5
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cd "$here"
# JOBS caps the parallel compile and test jobs (default: every core).
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

# --qt6 may stand anywhere among the arguments; the rest keep their order.
qt=5
args=()
for a in "$@"; do
    if [ "$a" = --qt6 ]; then qt=6; else args+=("$a"); fi
done
set -- ${args[@]+"${args[@]}"}

# Each Qt major has its packages, and builds in folders of its own with
# programs that carry a suffix. Qt's own catalogues (qtbase_de, ...) give
# its dialogs' buttons in the user's language beside the library's texts.
if [ "$qt" = 6 ]; then
    qt_packages=(qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools libgl-dev qt6-translations-l10n)
    dir_suffix=-qt6
    program_suffix=-qt6
else
    qt_packages=(qtbase5-dev qttools5-dev qttools5-dev-tools qttranslations5-l10n)
    dir_suffix=
    program_suffix=
fi
base_packages=(cmake g++ make pkg-config "${qt_packages[@]}" libboost-dev libmuparser-dev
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

# Configures the build folder DIR and builds everything in it; ARGS come
# last, so that they override the defaults (a later -D wins).
configure_and_build() { # configure_and_build DIR ARGS...
    local dir=$1; shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DVELT_QT_MAJOR="$qt" "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
}

# The programs and the installed package need no test: their own folder, so
# that a test build beside them is neither made nor spoilt.
run_dir=build-run$dir_suffix
build_run() {
    configure_and_build "$run_dir" -DBUILD_TESTING=OFF
}

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

cmd=${1:-}
[ $# -gt 0 ] && shift
case "$cmd" in
run)
    need "${base_packages[@]}"
    build_run
    cstool=$run_dir/apps/cstool/cstool$program_suffix
    if [ -x "$cstool" ]; then
        "$cstool" check examples
        "$cstool" map check examples/templates
        "$cstool" show examples/templates line
        "$cstool" shortcuts examples/actions examples/shortcuts/defaults.vkeys
        "$cstool" run --templates examples/templates --aliases examples/aliases/csdemo.valias examples/scripts/house.vscr
        csdemo=$run_dir/apps/csdemo/csdemo$program_suffix
        "$csdemo" --screenshot "$run_dir/csdemo.png" && echo "screenshot: $run_dir/csdemo.png"
        # For every user: a dark palette, right to left, two device pixels a point.
        "$csdemo" --screenshot "$run_dir/csdemo-dark-palette.png" --dark --palette ze
        "$csdemo" --screenshot "$run_dir/csdemo-right-to-left.png" -reverse --palette li
        QT_SCALE_FACTOR=2 "$csdemo" --screenshot "$run_dir/csdemo-scale-factor-2.png"
        echo "screenshots: $run_dir/csdemo-dark-palette.png, csdemo-right-to-left.png, csdemo-scale-factor-2.png"
    else
        "$run_dir/apps/csexample/csexample$program_suffix"
    fi
    ;;
test)
    mode=${1:-}
    case "$mode" in
    "") need "${base_packages[@]}"; dir=build$dir_suffix; extra=() ;;
    --asan) need "${base_packages[@]}"; dir=build-asan$dir_suffix; extra=(-DVELT_SANITIZE=address -DVELT_BUILD_APPS=ON)
            export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:fast_unwind_on_malloc=0}
            export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
            export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/tests/lsan.supp} ;;
    --tsan) need "${base_packages[@]}"; dir=build-tsan$dir_suffix; extra=(-DVELT_SANITIZE=thread)
            export TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1:suppressions=$here/tests/tsan.supp} ;;
    *) echo "usage: ./build.sh test [--asan|--tsan] [--qt6]" >&2; exit 2 ;;
    esac
    configure_and_build "$dir" "${extra[@]}"
    ctest --test-dir "$dir" --output-on-failure -j "$jobs"
    ;;
bench)
    need "${base_packages[@]}" libbenchmark-dev
    dir=build-bench$dir_suffix
    configure_and_build "$dir" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVELT_BUILD_BENCHMARKS=ON
    bench/run.sh "$dir"
    ;;
fuzz)
    seconds=${1:-60}
    need "${base_packages[@]}" clang libclang-rt-14-dev
    dir=build-fuzz$dir_suffix
    CXX=clang++ CC=clang configure_and_build "$dir" -DBUILD_TESTING=OFF -DVELT_BUILD_APPS=OFF -DVELT_BUILD_FUZZERS=ON
    fuzz/run.sh "$dir" "$seconds"
    ;;
install)
    prefix=${1:?usage: ./build.sh install PREFIX [--qt6]}
    need "${base_packages[@]}"
    build_run
    cmake --install "$run_dir" --prefix "$prefix"
    ;;
translations)
    # Every text of the library (and of csdemo) in each catalogue: new ones
    # unfinished, those gone dropped. test_Translations names what is left
    # to translate. The examples' catalogue is cstool's: the build target
    # csdemo_update_translations. No locations: line numbers would change
    # with every edit of a source and make every merge of a catalogue clash.
    need "${qt_packages[@]}"
    if [ "$qt" = 6 ]; then lupdate=/usr/lib/qt6/bin/lupdate; else lupdate=/usr/lib/qt5/bin/lupdate; fi
    "$lupdate" -silent -no-obsolete -locations none src include -ts translations/VELT_Cs_*.ts
    "$lupdate" -silent -no-obsolete -locations none apps/csdemo -ts apps/csdemo/translations/csdemo_*.ts
    ;;
docs)
    need doxygen
    version=$(sed -n 's/^project(VELT_Cs VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
    rm -rf build-docs
    mkdir -p build-docs
    # Every warning fails the run: an undocumented member or a reference
    # that does not resolve.
    { cat docs/Doxyfile; echo "PROJECT_NUMBER = $version"; } | doxygen -
    echo "API reference: build-docs/html/index.html"
    ;;
*)
    sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
    ;;
esac
