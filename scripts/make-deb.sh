#!/usr/bin/env bash
# Sets up, builds a Release and makes the Debian package from the install rules.
# Usage: make-deb.sh  (prints the package's path; install it with `sudo apt install ./<file>.deb`)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup-deps.sh"
folder="$root/build/release"
bash "$root/scripts/build.sh" "$folder" Release -DDOVENRIK_TESTS=OFF -DDOVENRIK_BENCH=OFF
rm -f "$folder"/dovenrik_*.deb
(cd "$folder" && cpack -G DEB >/dev/null)
ls "$folder"/dovenrik_*.deb
