#!/usr/bin/env bash
# Runs the real program against the store fakes (App Store Connect with the developer portal, the
# listing and customer reviews; Google Play's Publisher API and OAuth endpoint), as a new user on
# a fresh home folder. The program is not changed and has no switch for it: it runs in a private
# user, mount and network namespace with only loopback, where a private /etc/hosts sends the real
# API host names to loopback addresses, dovenrik_fake_store_hosts answers on their port 443 with a
# certificate from a CA made for this run, and a private /etc/ssl/certs (plus SSL_CERT_FILE and
# SSL_CERT_DIR) makes that CA trusted. Nothing outside the namespace can reach the fakes, and
# nothing inside can reach the real services.
#
# Usage (from the repository, after a build with -DDOVENRIK_TESTS=ON):
#   tests/support/tries/run-against-fake-stores.sh [-b BUILD_DIR] [-s STATE_DIR] [-- COMMAND [ARGS...]]
#     -b  the build folder (default build/test): runs BUILD_DIR/dovenrik
#     -s  the folder for this try (default a new /tmp/dovenrik-try.XXXXXX). It keeps the fresh
#         home folder (home/), the fakes' log (fake.log) and the key files to add in the program:
#         keys/AuthKey_<KEY ID>.p8 with keys/connect-key.txt (issuer and key ID), and
#         keys/play-service-account.json; and files to open in the program: an Android project
#         whose gradlew prints what Gradle prints (files/android, made by make-android-project.sh;
#         its outcome is set in files/android/.fake-gradle/plan), and a real signed APK and AAB
#         (files/sample.apk, files/sample.aab, there a few seconds after the start, once fake.log
#         says "artifacts ready"). Give the same folder again to go on with that user.
#     COMMAND replaces the program (a shell, say, to look around inside the namespace).
# The program needs a display: start an X server first and pass DISPLAY, e.g.
#   Xvfb :71 -screen 0 1600x1000x24 -nolisten tcp &  DISPLAY=:71 tests/support/tries/run-against-fake-stores.sh
# Drive the program from another shell with tests/support/tries/xpoke.py (clicks, typing and
# screenshots on that display, e.g. `DISPLAY=:71 xpoke.py click 569 591 \; shot /tmp/a.png`); in
# the program, add the App Store Connect key from keys/ on the "API 키" tab (the file dialog takes
# a typed path) and the Play key on Android's key page, as a new user would.
# What the fakes serve is seeded in dovenrik_fake_store_hosts (tests/support/tries/FakeStoreHosts.cpp):
# app A1 "앱" (com.example.app) with version 2.0, two languages, screenshots and eight reviews,
# and TestFlight's builds, groups, testers and feedback of the same app (its own build list);
# four devices, two certificates, bundle ID com.example.app and two profiles on the portal; the
# Play package com.example.app with its listing in two languages, three phone screenshots and
# three reviews. Whatever a fake refuses is printed to fake.log.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../../.." && pwd)

if [[ "${1:-}" == "--inside" ]]; then
    shift
    build=$1 state=$2
    shift 2
    ip link set lo up
    mount --bind "$state/tls/hosts" /etc/hosts
    mount --bind "$state/tls/certs" /etc/ssl/certs
    export SSL_CERT_DIR="$state/tls/certs" SSL_CERT_FILE="$state/tls/certs/ca-certificates.crt"

    "$build/tests/dovenrik_fake_store_hosts" "$state/keys" "$state/tls/server.pem" "$state/tls/server.key" \
        "$state/files" >"$state/fake.log" 2>&1 &
    fake=$!
    trap 'kill "$fake" 2>/dev/null || true' EXIT
    for _ in $(seq 100); do
        grep -q '^ready$' "$state/fake.log" && break
        kill -0 "$fake" 2>/dev/null || { cat "$state/fake.log" >&2; exit 1; }
        sleep 0.1
    done
    grep -q '^ready$' "$state/fake.log" || { echo "the fakes did not start" >&2; exit 1; }

    home="$state/home"
    mkdir -p "$home/.config" "$home/.local/share" "$home/.cache" "$home/runtime"
    chmod 700 "$home/runtime"
    export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
        XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/runtime" LANG="${LANG:-ko_KR.UTF-8}"
    set +e
    dbus-run-session -- bash -c 'printf %s tries | gnome-keyring-daemon --unlock --components=secrets >/dev/null; exec "$@"' \
        try "$@"
    exit $?
fi

build="$repo/build/test"
state=""
while getopts "b:s:" option; do
    case $option in
    b) build=$(cd "$OPTARG" && pwd) ;;
    s) mkdir -p "$OPTARG" && state=$(cd "$OPTARG" && pwd) ;;
    *) sed -n '2,34p' "$0" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
[[ "${1:-}" == "--" ]] && shift
[[ -n "$state" ]] || state=$(mktemp -d /tmp/dovenrik-try.XXXXXX)
(($#)) || set -- "$build/dovenrik"
[[ -x "$build/tests/dovenrik_fake_store_hosts" ]] || { echo "build $build with -DDOVENRIK_TESTS=ON first" >&2; exit 2; }

# A CA for this try only, and one certificate for every host the fakes answer for. The CA's key
# stays in the try's folder and signs nothing else.
tls="$state/tls"
hosts=(api.appstoreconnect.apple.com store-001.blobstore.apple.com androidpublisher.googleapis.com
       oauth2.googleapis.com is1-ssl.mzstatic.com play-lh.googleusercontent.com)
mkdir -p "$tls" "$state/keys" "$state/files"
[[ -d "$state/files/android" ]] || "$here/make-android-project.sh" "$state/files/android" >/dev/null
# A folder from an earlier try keeps its certificate unless it lacks one of the names.
if [[ ! -f "$tls/server.pem" ]] ||
    ! openssl x509 -in "$tls/server.pem" -noout -text | grep -q "DNS:${hosts[-1]}\b"; then
    openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 30 \
        -subj "/CN=Dovenrik try CA" -keyout "$tls/ca.key" -out "$tls/ca.pem" 2>/dev/null
    san=$(printf 'DNS:%s,' "${hosts[@]}")
    openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj "/CN=${hosts[0]}" \
        -keyout "$tls/server.key" -out "$tls/server.csr" 2>/dev/null
    openssl x509 -req -in "$tls/server.csr" -CA "$tls/ca.pem" -CAkey "$tls/ca.key" -CAcreateserial -days 30 \
        -extfile <(printf 'subjectAltName=%s\nextendedKeyUsage=serverAuth\n' "${san%,}") -out "$tls/server.pem" 2>/dev/null
fi
# The system's trusted certificates plus the try's CA, in both forms OpenSSL reads: the hashed
# folder and the bundle file.
rm -rf "$tls/certs"
cp -a /etc/ssl/certs "$tls/certs"
cp "$tls/ca.pem" "$tls/certs/dovenrik-try-ca.pem"
ln -sf dovenrik-try-ca.pem "$tls/certs/$(openssl x509 -hash -noout -in "$tls/ca.pem").0"
cat "$tls/ca.pem" >>"$tls/certs/ca-certificates.crt"
{
    echo "127.0.0.1 localhost"
    echo "::1 localhost"
    address=2
    for host in "${hosts[@]}"; do
        echo "127.0.0.$address $host"
        address=$((address + 1))
    done
} >"$tls/hosts"

echo "try folder: $state" >&2
exec unshare --user --map-root-user --mount --net -- "$0" --inside "$build" "$state" "$@"
