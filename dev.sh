#!/usr/bin/env bash
# Sets up a Debian 12 machine for Quellan, builds it, then runs the program or the tests.
#   ./dev.sh run    install what is missing, build, start the program
#   ./dev.sh test   install what is missing, build, run the whole test suite, then build it
#                   again with AddressSanitizer and UndefinedBehaviorSanitizer and run it there
#   ./dev.sh bench  install what is missing, build, measure start-up and the click handlers
set -euo pipefail
cd "$(dirname "$0")"

packages=(
    build-essential cmake
    qt6-base-dev libgl-dev libbenchmark-dev
    fonts-comic-neue fonts-liberation2
    xvfb xauth xdotool x11-utils openbox desktop-file-utils
)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

# build DIR [cmake options...]
build() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$dir" -j "$(nproc)"
}

# Qt warns when running as root without a private runtime folder.
use_private_runtime_dir() {
    XDG_RUNTIME_DIR=$(mktemp -d)
    chmod 700 "$XDG_RUNTIME_DIR"
    export XDG_RUNTIME_DIR
}

# run_tests DIR
run_tests() {
    use_private_runtime_dir
    ctest --test-dir "$1" --output-on-failure --timeout 300 -j "$(nproc)"
}

# Start-up against the floor program on offscreen and on Xvfb, then the click handlers.
run_benchmarks() {
    use_private_runtime_dir
    QT_QPA_PLATFORM=offscreen build/benchmark/quellan_startup
    echo
    xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb build/benchmark/quellan_startup
    echo
    QT_QPA_PLATFORM=offscreen build/benchmark/quellan_clicks --benchmark_min_time=0.1 \
        --benchmark_repetitions=5 --benchmark_report_aggregates_only=true |
        grep -v -E '_(mean|stddev) '
}

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
LSAN_OPTIONS=suppressions=$(pwd)/tests/support/lsan.supp
export LSAN_OPTIONS
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

case "${1:-}" in
    run)
        install_missing
        build build
        exec build/src/quellan
        ;;
    test)
        install_missing
        build build
        run_tests build
        build build-asan -DQUELLAN_SANITIZE=ON
        run_tests build-asan
        ;;
    bench)
        install_missing
        build build
        run_benchmarks
        ;;
    *)  echo "usage: $0 run|test|bench" >&2; exit 2 ;;
esac
