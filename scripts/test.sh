#!/usr/bin/env bash
# Sets up, builds everything (tests and benchmarks, warnings as errors) and runs all tests
# offscreen inside a private D-Bus session with a freshly unlocked Secret Service keyring.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# Each phase's time, with the load the machine had over it (scripts/ci-two-cores.sh reads these).
phase_start=$(date +%s)
phase() {
    local now; now=$(date +%s)
    printf '== %s: %d min %02d s (%d cores, load %s)\n' "$1" $(((now - phase_start) / 60)) $(((now - phase_start) % 60)) \
        "$(nproc)" "$(cut -d' ' -f1-3 /proc/loadavg)"
    phase_start=$now
}
bash "$root/scripts/setup-deps.sh"
build="$root/build/test"
bash "$root/scripts/build.sh" "$build" Debug -DDOVENRIK_WERROR=ON -DDOVENRIK_TESTS=ON -DDOVENRIK_BENCH=ON
phase "set-up and build"
# The fuzz targets are compiled, not run (fuzz/run.sh runs them): a reader they no longer build
# against shows here.
if command -v clang++ >/dev/null; then
    DOVENRIK_FUZZ_BUILD_ONLY=1 bash "$root/scripts/build-fuzz.sh" "$root/build/fuzz-check"
    phase "fuzz build"
fi

sandbox="$(mktemp -d /tmp/dovenrik-test-XXXXXX)"
trap 'rm -rf "$sandbox"' EXIT
mkdir -p "$sandbox/home" "$sandbox/runtime"
chmod 700 "$sandbox/runtime"

export QT_QPA_PLATFORM=offscreen
# One locale for the tests and the tools they start, whatever the machine is set to.
export LC_ALL=C.UTF-8
export HOME="$sandbox/home"
export XDG_RUNTIME_DIR="$sandbox/runtime"
export XDG_CONFIG_HOME="$sandbox/home/.config"
export XDG_DATA_HOME="$sandbox/home/.local/share"
export XDG_CACHE_HOME="$sandbox/home/.cache"

# One test more than the machine has cores: the screens' resting second and the waits on a child
# process leave a core idle, and on two cores that idle time is a large part of the run. The
# heaviest (the screenshot pages staged in eight languages) still end far inside their own limit.
jobs="${DOVENRIK_TEST_JOBS:-$(($(nproc) + 1))}"
status=0
dbus-run-session -- bash -c '
    set -euo pipefail
    printf %s dovenrik-test | gnome-keyring-daemon --unlock --components=secrets >/dev/null
    cd "$1"
    ctest --output-on-failure --timeout 600 -j "$2"
' bash "$build" "$jobs" || status=$?
phase "tests"
exit $status
