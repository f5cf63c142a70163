#!/usr/bin/env bash
# Seeds for VersionCatalogFuzz: catalogs in the shapes projects write them (every version,
# library and plugin form, sub-tables, rich versions, quoted and dotted keys, CRLF, a byte-order
# mark) and a few that nest deep or are refused.
# Usage: VersionCatalogFuzz.sh <corpus folder>
set -euo pipefail
out="$1"
cat > "$out/forms" <<'TOML'
[metadata]
ignored = "1"

[versions] # pinned by the release team
kotlin = "1.9.22"  # comment
single = '1.9.22'
rich = { strictly = "1.9.22" }
"quoted-key" = "1.0"
core = "1.12.0"
agp = "8.2.0"
okhttp = { require = "4.12.0" }
room = { strictly = "[2.6, 2.7[", prefer = "2.6.1" }
versionCode = 420
compose.bom = "2024.02.00"
multi = """
3.0"""

[ libraries ]
string-full = "androidx.core:core-ktx:1.12.0:sources"
table-ref = { module = "androidx.core:core-ktx", version.ref = "core" }
table-parts = { group = "androidx.core", name = "core-ktx", version = "1.12.0" }
rich-version = { module = "g:r", version = { strictly = "[1.0, 2.0[", prefer = "1.5" } }
okhttp = { module = "com.squareup.okhttp3:okhttp", version.ref = "okhttp" }
escaped = "com.example:lib:2.0\u002E1"

[libraries.coil-svg]
group = "io.coil-kt"
name = "coil-svg"
version.ref = "core"

[plugins]
android-application = { id = "com.android.application", version.ref = "agp" }
string-plugin = "com.android.application:8.2.0"

[bundles]
ui = ["table-ref", "okhttp"]
TOML
printf '\357\273\277[versions]\r\nagp = "8.5.0"\r\n\r\n[plugins]\r\napp = { id = "com.android.application", version.ref = "agp" }\r\n' > "$out/bom-crlf"
printf '[versions]\n"a.b" = "1"\na.b = "2"\n[libraries]\nx = { module = "g:a", version = { ref = "a.b" } }\n' > "$out/same-key"
{ printf '[versions]\n'; for i in $(seq 1 70); do printf 'k.'; done; printf 'k = "1"\n'; } > "$out/too-deep"
{ printf '[libraries]\nl = '; for i in $(seq 1 30); do printf '[{ a = '; done; printf '1'; for i in $(seq 1 30); do printf '}]'; done; printf '\n'; } > "$out/nested-values"
printf '[versions]\nagp = "8.5.0"\nagp = "8.6.0"\n' > "$out/redefined"
