#!/usr/bin/env bash
# Makes the Debian package from a build's install rules, as scripts/make-deb.sh does from a
# Release build, and has lintian check it: any error or warning fails.
# Usage: check-package.sh <build folder>
set -euo pipefail
build="$1"
scratch="$(mktemp -d /tmp/dovenrik-package-XXXXXX)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "check-package: $*" >&2; exit 1; }

# Its own package folder: the build folder's stays the release script's.
cpack --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
debs=("$scratch"/dovenrik_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no package: $(ls "$scratch")"

if ! lintian --fail-on error,warning "${debs[0]}" >"$scratch/lintian.log" 2>&1; then
    cat "$scratch/lintian.log" >&2
    fail "lintian refuses ${debs[0]##*/}"
fi
echo "check-package: ok"
