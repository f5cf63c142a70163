#!/usr/bin/env bash
# Seeds for DeviceToolReadersFuzz, each led by the byte that picks its reader: devicectl's device
# list and install result, adb's device list, and an install failure. Usage:
# DeviceToolReadersFuzz.sh <corpus folder>
set -euo pipefail
out="$1"
{ printf '\000'; printf '{"info":{"outcome":"success"},"result":{"devices":[{"identifier":"0000-1111","deviceProperties":{"name":"Minji의 iPhone","osVersionNumber":"17.2"},"hardwareProperties":{"udid":"00008110-001A2B3C4D5E6F70","platform":"iOS","marketingName":"iPhone 15"},"connectionProperties":{"transportType":"wired","tunnelState":"connected"}}]}}'; } > "$out/devicectl-list"
{ printf '\001'; printf '{"info":{"outcome":"failed"},"error":{"code":3002,"domain":"com.apple.dt.CoreDeviceError","userInfo":{"NSLocalizedDescription":{"string":"Failed to install the app on the device."}}}}'; } > "$out/devicectl-install"
{ printf '\002'; printf 'List of devices attached\nemulator-5554\tdevice product:sdk_gphone64 model:sdk_gphone64_x86_64 device:emu64x transport_id:1\nR58M12345AB\tunauthorized usb:1-1 transport_id:2\n'; } > "$out/adb-devices"
{ printf '\003'; printf 'Performing Streamed Install\nadb: failed to install app.apk: Failure [INSTALL_FAILED_UPDATE_INCOMPATIBLE: Package com.example signatures do not match]\n'; } > "$out/adb-install"
