#!/usr/bin/env bash
# Runs CI as a small machine would: a fresh clone of this repository's current commit, the whole
# run held to two cores (so nproc and Qt's worker count say 2), ccache left out (an empty cache,
# as on a new machine), and the time of each phase printed: set-up and build, the fuzz build, the
# tests. The clone and its build stay in the folder given (default /tmp/dovenrik-ci-two-cores)
# until the next run.
# Usage: bash scripts/ci-two-cores.sh [folder] [cores, default 0,1]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
folder="${1:-/tmp/dovenrik-ci-two-cores}"
cores="${2:-0,1}"

rm -rf "$folder"
mkdir -p "$folder"
git clone --quiet --no-hardlinks "$root" "$folder/p"
git -C "$folder/p" checkout --quiet "$(git -C "$root" rev-parse HEAD)"
log="$folder/ci.log"

echo "two-core CI of $(git -C "$root" rev-parse --short HEAD) in $folder (log: $log), load $(cut -d' ' -f1-3 /proc/loadavg)"
set +e
(cd "$folder/p" && CI=true CCACHE_DISABLE=1 taskset -c "$cores" bash .ci/run </dev/null >"$log" 2>&1)
status=$?
set -e
# scripts/test.sh prints each phase's time and the machine's load beside it.
grep -E '^== |tests passed|tests failed|Total Test time' "$log" || true
echo "exit $status"
exit $status
