#!/usr/bin/env bash
# Seeds for DeviceToolReadersFuzz, each led by the byte that picks its reader: devicectl's device
# list and install result, adb's device list, an install failure, and idevice_id's list and
# ideviceinfo's answers (after the selector, the tool's exit status). Usage:
# DeviceToolReadersFuzz.sh <corpus folder>
set -euo pipefail
out="$1"
{ printf '\000'; printf '{"info":{"outcome":"success"},"result":{"devices":[{"identifier":"0000-1111","deviceProperties":{"name":"Minji의 iPhone","osVersionNumber":"17.2"},"hardwareProperties":{"udid":"00008110-001A2B3C4D5E6F70","platform":"iOS","marketingName":"iPhone 15"},"connectionProperties":{"transportType":"wired","tunnelState":"connected"}}]}}'; } > "$out/devicectl-list"
{ printf '\001'; printf '{"info":{"outcome":"failed"},"error":{"code":3002,"domain":"com.apple.dt.CoreDeviceError","userInfo":{"NSLocalizedDescription":{"string":"Failed to install the app on the device."}}}}'; } > "$out/devicectl-install"
{ printf '\002'; printf 'List of devices attached\nemulator-5554\tdevice product:sdk_gphone64 model:sdk_gphone64_x86_64 device:emu64x transport_id:1\nR58M12345AB\tunauthorized usb:1-1 transport_id:2\n'; } > "$out/adb-devices"
{ printf '\003'; printf 'Performing Streamed Install\nadb: failed to install app.apk: Failure [INSTALL_FAILED_UPDATE_INCOMPATIBLE: Package com.example signatures do not match]\n'; } > "$out/adb-install"
{ printf '\004\000'; printf '00008130-000A1B2C3D4E5F60\nnot a device\n0123456789abcdef0123456789abcdef01234567\n00008130-000a1b2c3d4e5f60\n'; } > "$out/idevice-id-list"
{ printf '\004\001'; printf 'ERROR: Unable to retrieve device list!\n'; } > "$out/idevice-id-no-service"
{ printf '\005\000'; printf "Sora's iPhone\n"; } > "$out/ideviceinfo-name"
{ printf '\005\377'; printf 'ERROR: Could not connect to lockdownd: Pairing dialog response pending (-19)\n'; } > "$out/ideviceinfo-untrusted"
{ printf '\005\001'; printf 'ERROR: Device 00008130-000A1B2C3D4E5F60 not found!\n'; } > "$out/ideviceinfo-gone"
