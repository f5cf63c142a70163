#!/usr/bin/env bash
# Installs a build into a scratch prefix and checks it as a desktop reads it: the desktop entry and
# the AppStream metainfo pass their validators, both go by the program's one id, the icon theme has
# the scalable icon and every PNG size, the manual page and the package documents are there, the
# installed program finds its two libraries in their folder under the prefix (every build installs
# that one shape), and the desktop starts it from its entry. The prefix holds a space, quotes and a
# dollar sign, which the entry must quote and escape, and is named relative, which the entry must
# not be.
# Usage: check-install.sh <build folder> <reverse-DNS id>
set -euo pipefail
build="$(cd "$1" && pwd)"; id="$2"
scratch="$(mktemp -d /tmp/dovenrik-install-XXXXXX)"
launched=""
cleanup() {
    # The program the entry started, ended by its id; nothing else here runs it from this prefix.
    if [ -n "$launched" ] && kill -0 "$launched" 2>/dev/null; then kill -KILL "$launched" 2>/dev/null || true; fi
    rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "check-install: $*" >&2; exit 1; }
prefix="$scratch/Apps \"of\" Ji-woo's \$HOME"

# Named relative to the working folder, as `--prefix` often is.
(cd "$scratch" && cmake --install "$build" --prefix "${prefix#"$scratch"/}" >/dev/null)

entry="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
[ -f "$entry" ] || fail "no desktop entry $entry"
[ -f "$metainfo" ] || fail "no metainfo $metainfo"
desktop-file-validate "$entry"
appstreamcli validate --no-net "$metainfo"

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
for doc in share/doc/dovenrik/copyright share/doc/dovenrik/changelog.gz share/man/man1/dovenrik.1.gz; do
    [ -s "$prefix/$doc" ] || fail "no $doc"
done
# Both libraries of the program's own are in their folder and resolve there, none from the build
# folder.
libraries="$(dirname "$(find "$prefix" -path '*/dovenrik/libdovenrik_core.so' | head -n 1)")"
for library in libdovenrik_core.so libdovenrik_views.so; do
    [ -f "$libraries/$library" ] || fail "no $library in a dovenrik folder under $prefix"
done
own=$(ldd "$program" | grep -E 'libdovenrik_' || true)
[ "$(echo "$own" | grep -c 'libdovenrik_')" -eq 2 ] || fail "the installed program does not load both its libraries: $own"
echo "$own" | grep -q 'not found' && fail "the installed program misses its libraries: $own"
# The prefix holds blanks: each line of ldd is "name => path (address)".
while IFS= read -r line; do
    loaded="${line#*=> }"
    loaded="${loaded% (0x*}"
    [ "$(dirname "$(realpath "$loaded")")" = "$(realpath "$libraries")" ] ||
        fail "the installed program loads $loaded, not the one in $libraries"
done <<<"$own"
if readelf -d "$program" | grep -E 'R(UN)?PATH' | grep -qF "$build"; then
    fail "the installed program still looks in the build folder"
fi
# The desktop starts the program from the entry alone, in a session of its own, offscreen.
session="$scratch/session"
mkdir -p "$session/home" "$session/config" "$session/data" "$session/cache" "$session/runtime" "$session/tmp"
chmod 700 "$session/runtime"
env HOME="$session/home" XDG_CONFIG_HOME="$session/config" XDG_DATA_HOME="$session/data" \
    XDG_CACHE_HOME="$session/cache" XDG_RUNTIME_DIR="$session/runtime" TMPDIR="$session/tmp" \
    QT_QPA_PLATFORM=offscreen gio launch "$entry" >"$scratch/launch.log" 2>&1 \
    || { cat "$scratch/launch.log" >&2; fail "gio cannot launch the entry"; }
# Started, the program listens for later launches in the session's runtime folder. The prefix is
# this run's own: the process that runs the installed file is the one the entry started.
running_installed_program() {
    local exe
    for exe in /proc/[0-9]*/exe; do
        [ "$exe" -ef "$program" ] && { exe="${exe#/proc/}"; echo "${exe%/exe}"; return 0; }
    done
    return 0
}
listening() { [ -n "$(find "$session/runtime" -type s)" ]; }
for _ in $(seq 600); do
    [ -n "$launched" ] || launched="$(running_installed_program)"
    [ -n "$launched" ] && listening && break
    if [ -n "$launched" ] && ! kill -0 "$launched" 2>/dev/null; then
        cat "$scratch/launch.log" >&2; fail "the program the entry started ended"
    fi
    sleep 0.2
done
[ -n "$launched" ] && listening || { cat "$scratch/launch.log" >&2; fail "the entry did not start $program"; }
# A logout's signal: it quits through its event loop, as it does when the user quits.
kill -TERM "$launched"
for _ in $(seq 300); do kill -0 "$launched" 2>/dev/null || break; sleep 0.2; done
kill -0 "$launched" 2>/dev/null && fail "the launched program did not quit on SIGTERM"
launched=""
echo "check-install: ok"
