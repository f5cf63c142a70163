#!/usr/bin/env bash
# Seeds for ListingReadersFuzz, each led by the byte that picks its reader: a PNG icon, aapt2's
# badging lines, a certificate subject, a privacy manifest and a stored listing.
# Usage: ListingReadersFuzz.sh <corpus folder>
set -euo pipefail
out="$1"
{ printf '\000'; printf '\211PNG\r\n\032\n\000\000\000\rIHDR\000\000\000\001\000\000\000\001\010\006\000\000\000\037\025\304\211\000\000\000\rIDATx\234c\370\017\004\000\011\373\003\375\343U\362\234\000\000\000\000IEND\256B`\202'; } > "$out/icon"
{ printf '\001'; cat <<'TEXT'
package: name='com.example.app' versionCode='7' versionName='1.2.0'
application-label:'Example'
application-icon-160:'res/mipmap-mdpi-v4/ic_launcher.png'
application-icon-640:'res/mipmap-xxxhdpi-v4/ic_launcher.png'
locales: '--_--' 'ko' 'en-XA' 'fr'
TEXT
} > "$out/badging"
{ printf '\002'; printf 'CN=Kim Minji, O=Morlenta, C=KR'; } > "$out/subject"
{ printf '\003'; cat <<'PLIST'
<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>NSPrivacyTracking</key><false/><key>NSPrivacyCollectedDataTypes</key><array><dict><key>NSPrivacyCollectedDataType</key><string>NSPrivacyCollectedDataTypeEmailAddress</string><key>NSPrivacyCollectedDataTypeLinked</key><true/><key>NSPrivacyCollectedDataTypePurposes</key><array><string>NSPrivacyCollectedDataTypePurposeAppFunctionality</string></array></dict></array><key>NSPrivacyAccessedAPITypes</key><array><dict><key>NSPrivacyAccessedAPIType</key><string>NSPrivacyAccessedAPICategoryUserDefaults</string><key>NSPrivacyAccessedAPITypeReasons</key><array><string>CA92.1</string></array></dict></array><key>UIRequiredDeviceCapabilities</key><array><string>arm64</string></array></dict></plist>
PLIST
} > "$out/manifest"
{ printf '\004'; printf '{"provider":"Kim","category":"public.app-category.utilities","languages":["ko","en"],"installBytes":1000,"requiredCapabilities":["arm64"],"hasPrivacyManifest":true}'; } > "$out/listing"
