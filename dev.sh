#!/usr/bin/env bash
# Sets up a Debian 12 machine for Quellan, builds it, then runs the program or the tests.
#   ./dev.sh run    install what is missing, build, start the program
#   ./dev.sh test   install what is missing, build, run the whole test suite, then build it
#                   again with AddressSanitizer and UndefinedBehaviorSanitizer and run it there
set -euo pipefail
cd "$(dirname "$0")"

packages=(
    build-essential cmake
    qt6-base-dev libgl-dev
    fonts-comic-neue fonts-liberation2
    xvfb xauth xdotool x11-utils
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

# run_tests DIR
run_tests() {
    local runtime
    runtime=$(mktemp -d)
    chmod 700 "$runtime"
    XDG_RUNTIME_DIR=$runtime ctest --test-dir "$1" --output-on-failure --timeout 300 -j "$(nproc)"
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
    *)    echo "usage: $0 run|test" >&2; exit 2 ;;
esac
