#!/usr/bin/env bash
# Seeds for ProfileReaderFuzz: a profile's property list as Apple writes it, XML and binary
# (plistutil), each bare and inside a CMS envelope signed with a throwaway certificate (openssl),
# the envelope both definite-length DER and streamed BER. Usage: ProfileReaderFuzz.sh <corpus folder>
set -euo pipefail
out="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
openssl req -x509 -newkey rsa:2048 -nodes -days 365 -subj "/CN=iPhone Distribution: Acme Corp (ABCDE12345)/OU=ABCDE12345/O=Acme Corp" \
    -keyout "$work/key.pem" -out "$work/cert.pem" 2>/dev/null
cert="$(openssl x509 -in "$work/cert.pem" -outform DER | base64 -w 0)"
cat > "$work/profile.plist" <<PLIST
<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
	<key>AppIDName</key>
	<string>App</string>
	<key>ApplicationIdentifierPrefix</key>
	<array>
	<string>ABCDE12345</string>
	</array>
	<key>CreationDate</key>
	<date>2026-01-01T09:00:00Z</date>
	<key>Platform</key>
	<array>
		<string>iOS</string>
		<string>xrOS</string>
	</array>
	<key>IsXcodeManaged</key>
	<false/>
	<key>DeveloperCertificates</key>
	<array>
		<data>$cert</data>
	</array>
	<key>DER-Encoded-Profile</key>
	<data>MAA=</data>
	<key>Entitlements</key>
	<dict>
		<key>application-identifier</key>
		<string>ABCDE12345.com.acme.app</string>
		<key>keychain-access-groups</key>
		<array>
			<string>ABCDE12345.*</string>
		</array>
		<key>get-task-allow</key>
		<false/>
		<key>com.apple.developer.team-identifier</key>
		<string>ABCDE12345</string>
		<key>aps-environment</key>
		<string>production</string>
	</dict>
	<key>ExpirationDate</key>
	<date>2027-01-01T09:00:00Z</date>
	<key>Name</key>
	<string>App Ad Hoc é</string>
	<key>ProvisionedDevices</key>
	<array>
		<string>00008030-001A2B3C4D5E6F70</string>
		<string>0123456789abcdef0123456789abcdef01234567</string>
	</array>
	<key>TeamIdentifier</key>
	<array>
		<string>ABCDE12345</string>
	</array>
	<key>TeamName</key>
	<string>Acme Corp</string>
	<key>TimeToLive</key>
	<integer>365</integer>
	<key>UUID</key>
	<string>6F1C2B4A-0D3E-4F5A-9B8C-7D6E5F4A3B2C</string>
	<key>Version</key>
	<integer>1</integer>
</dict>
</plist>
PLIST
plistutil -i "$work/profile.plist" -o "$work/profile.bplist"
mkdir -p "$out"
cp "$work/profile.plist" "$out/seed-xml.plist"
cp "$work/profile.bplist" "$out/seed-binary.plist"
for kind in plist bplist; do
    openssl cms -sign -binary -nodetach -outform DER -in "$work/profile.$kind" -signer "$work/cert.pem" \
        -inkey "$work/key.pem" -out "$out/seed-signed-$kind.mobileprovision"
    openssl cms -sign -binary -nodetach -stream -outform DER -in "$work/profile.$kind" -signer "$work/cert.pem" \
        -inkey "$work/key.pem" -out "$out/seed-streamed-$kind.mobileprovision"
done
