#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Dovenrik need.
# Idempotent: when everything is present it only asks dpkg and returns.
set -euo pipefail

packages=(
    # toolchain
    cmake g++ ninja-build ccache pkg-config git lld
    # the fuzz targets (fuzz/): clang with libFuzzer and the sanitizers
    clang libclang-rt-14-dev
    # Qt 6 and friends
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-svg-dev
    qt6-httpserver-dev qt6-websockets-dev qt6-image-formats-plugins libqt6svg6
    # Qt's own dialogs (file chooser, message buttons) in the display language
    qt6-translations-l10n
    qcoro-qt6-dev qtkeychain-qt6-dev libsecret-1-0
    # format and crypto libraries
    libplist-dev libplist-utils libqrencode-dev librlottie-dev libssl-dev zlib1g-dev
    # Gradle's version catalogs (TOML)
    libtomlplusplus-dev
    # the locale data behind the Korean language names of a listing preview
    libicu-dev
    # tests and benchmarks (the key tests have openssl write the keys they read)
    libgtest-dev libgmock-dev libbenchmark-dev zbar-tools imagemagick openssl
    # the start-up benchmark watches windows appear on its own X server
    libxcb1-dev
    # a real browser that opens the generated install pages
    chromium
    # a display and a keyring for tests, a Korean font for every screen, and a small Chinese one
    # for the language names (it comes after Nanum for Hangul, so Korean text keeps its font)
    xvfb xauth fonts-nanum fonts-dejavu-core fonts-wqy-microhei gnome-keyring dbus dbus-x11 libsecret-tools
    # what a screen reader meets on Linux, for the tests that read the program through Qt's AT-SPI
    # bridge on a display of their own: the accessibility bus, libatspi for Python, and a window
    # manager that activates windows as a desktop does
    at-spi2-core python3-pyatspi openbox
    # the signs the logs and messages mark outcomes with (✅, ❌, ⚠️)
    fonts-noto-color-emoji
    # the second font set the screen check measures with (tests/support/fonts/noto.conf): Noto
    # Sans, Noto Sans Mono and Noto Sans CJK, whose metrics differ from DejaVu's and Nanum's
    fonts-noto-core fonts-noto-mono fonts-noto-cjk
    # Android tools that run on Linux
    default-jdk-headless aapt apksigner zipalign unzip zip
    # 64-bit ARM native libraries for the 16 KB page-size fixtures
    gcc-aarch64-linux-gnu binutils
    # the UDID and name of an iPhone on USB, where there is no Xcode (device registration), and
    # the daemon those tools talk to: only a Recommends of libimobiledevice6, which the install
    # below leaves out, and without it every read says "Unable to retrieve device list"
    libimobiledevice-utils usbmuxd
    # the validators of the installed desktop entry and metainfo, what starts a program from its
    # entry as the desktop does (gio), what the Debian package is made with (dpkg-shlibdeps reads
    # the libraries the program links) and what checks it as Debian does
    desktop-file-utils appstream libglib2.0-bin dpkg-dev file lintian
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup-deps: installing ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
