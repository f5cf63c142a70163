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
kotlin = "2.0.20"  # comment
agp = '8.6.1'
compose.bom = "2024.09.00"
"dotted.quoted" = "1.0"
okhttp = { strictly = "[4.0, 5.0[", prefer = "4.12.0" }
core = { require = "1.13.1" }
minSdk = 24
multi = """
3.0"""
literal = '''1.0'''

[ libraries ]
okhttp = { module = "com.squareup.okhttp3:okhttp", version.ref = "okhttp" }
core-sources = "androidx.core:core-ktx:1.12.0:sources"
[libraries.coil-svg]
group = "io.coil-kt"
name = "coil-svg"
version.ref = "core"
[libraries.activity]
module = "androidx.activity:activity-compose"
version = { require = "1.9.0", reject = ["1.9.1"] }

[libraries.parts]
group = "androidx.core"
name = "core-ktx"
version = '1.12.0'
[plugins]
application = "com.android.application:8.2.0"
ksp = { id = "com.google.devtools.ksp", version.ref = "kotlin" }

[bundles]
ui = ["table-ref", "okhttp"]
TOML
printf '\357\273\277[versions]\r\nagp = "8.5.0"\r\n\r\n[plugins]\r\napp = { id = "com.android.application", version.ref = "agp" }\r\n' > "$out/bom-crlf"
printf '[versions]\n"a.b" = "1"\na.b = "2"\n[libraries]\nx = { module = "g:a", version = { ref = "a.b" } }\n' > "$out/same-key"
{ printf '[versions]\n'; for i in $(seq 1 70); do printf 'k.'; done; printf 'k = "1"\n'; } > "$out/too-deep"
{ printf '[libraries]\nl = '; for i in $(seq 1 30); do printf '[{ a = '; done; printf '1'; for i in $(seq 1 30); do printf '}]'; done; printf '\n'; } > "$out/nested-values"
printf '[versions]\nagp = "8.5.0"\nagp = "8.6.0"\n' > "$out/redefined"
