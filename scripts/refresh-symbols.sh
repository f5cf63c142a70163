#!/usr/bin/env bash
# Copies the icons that resources/symbols/symbol-map.txt names out of the Tabler Icons package
# on the npm registry into resources/symbols/tabler/, with the package's licence, and drops
# icons the map no longer names. The package version is pinned in resources/symbols/VERSION;
# pass another version to move to it:
#     bash scripts/refresh-symbols.sh [version]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
symbols="$root/resources/symbols"
map="$symbols/symbol-map.txt"
version="${1:-$(tr -d '[:space:]' < "$symbols/VERSION")}"
command -v npm >/dev/null || { echo "refresh-symbols: npm is needed (apt-get install npm)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# npm pack checks the tarball against the registry's integrity hash; nothing in it is run.
(cd "$work" && npm pack --silent "@tabler/icons@$version" >/dev/null)
tar -xzf "$work"/tabler-icons-*.tgz -C "$work"
package="$work/package"

staged="$work/tabler"
mkdir -p "$staged/outline" "$staged/filled"
status=0
while read -r name icon rest; do
    [[ -z "${name:-}" || "$name" == \#* ]] && continue
    if [[ -z "${icon:-}" || -n "${rest:-}" || ! "$icon" =~ ^(outline|filled)/[a-z0-9-]+$ ]]; then
        echo "refresh-symbols: bad line for \"$name\": want <name> outline|filled/<icon>" >&2
        status=1
        continue
    fi
    if [[ ! -f "$package/icons/$icon.svg" ]]; then
        echo "refresh-symbols: @tabler/icons@$version has no icon $icon (for \"$name\")" >&2
        status=1
        continue
    fi
    cp "$package/icons/$icon.svg" "$staged/$icon.svg"
done < "$map"
[[ $status -eq 0 ]] || exit $status

rm -rf "$symbols/tabler"
mv "$staged" "$symbols/tabler"
cp "$package/LICENSE" "$symbols/LICENSE"
echo "$version" > "$symbols/VERSION"
echo "refresh-symbols: $(find "$symbols/tabler" -name '*.svg' | wc -l) icons from @tabler/icons@$version"
