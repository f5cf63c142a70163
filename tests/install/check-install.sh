#!/usr/bin/env bash
# Installs a build into a scratch prefix and checks it as a desktop reads it: the desktop entry and
# the AppStream metainfo pass their validators, both go by the program's one id, the icon theme has
# the scalable icon and every PNG size, and the installed program finds its two libraries in their
# folder under the prefix (every build installs that one shape).
# Usage: check-install.sh <build folder> <reverse-DNS id>
set -euo pipefail
build="$1"; id="$2"
prefix="$(mktemp -d /tmp/dovenrik-install-XXXXXX)"
trap 'rm -rf "$prefix"' EXIT
fail() { echo "check-install: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

entry="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
[ -f "$entry" ] || fail "no desktop entry $entry"
[ -f "$metainfo" ] || fail "no metainfo $metainfo"
desktop-file-validate "$entry"
appstreamcli validate --no-net "$metainfo"

grep -qx "Exec=$prefix/bin/dovenrik" "$entry" || fail "the entry does not start $prefix/bin/dovenrik"
grep -qx "Icon=$id" "$entry" || fail "the entry's icon is not $id"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metainfo launches another entry"

icons="$prefix/share/icons/hicolor"
[ -s "$icons/scalable/apps/$id.svg" ] || fail "no scalable icon"
for size in 16 22 24 32 48 64 128 256 512; do
    png="$icons/${size}x${size}/apps/$id.png"
    [ -s "$png" ] || fail "no ${size}x${size} icon"
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$png")
    width=$(( (w1 << 24) | (w2 << 16) | (w3 << 8) | w4 )); height=$(( (h1 << 24) | (h2 << 16) | (h3 << 8) | h4 ))
    [ "$width" -eq "$size" ] && [ "$height" -eq "$size" ] || fail "$png is ${width}x${height}"
done

program="$prefix/bin/dovenrik"
[ -x "$program" ] || fail "no program"
# Both libraries of the program's own are in their folder and resolve there, none from the build
# folder.
libraries="$(dirname "$(find "$prefix" -path '*/dovenrik/libdovenrik_core.so' | head -n 1)")"
for library in libdovenrik_core.so libdovenrik_views.so; do
    [ -f "$libraries/$library" ] || fail "no $library in a dovenrik folder under $prefix"
done
own=$(ldd "$program" | grep -E 'libdovenrik_' || true)
[ "$(echo "$own" | grep -c 'libdovenrik_')" -eq 2 ] || fail "the installed program does not load both its libraries: $own"
echo "$own" | grep -q 'not found' && fail "the installed program misses its libraries: $own"
for loaded in $(echo "$own" | awk '{print $3}'); do
    [ "$(dirname "$(realpath "$loaded")")" = "$(realpath "$libraries")" ] ||
        fail "the installed program loads $loaded, not the one in $libraries"
done
if readelf -d "$program" | grep -E 'R(UN)?PATH' | grep -qF "$build"; then
    fail "the installed program still looks in the build folder"
fi
echo "check-install: ok"
