#!/usr/bin/env bash
# Seeds for MachOFileFuzz: signed executables laid out as the signing tool writes them (a thin
# arm64 one with its entitlements as XML and DER, one with DER alone, one signed without
# entitlements, an unsigned one) and a universal file of two of them.
# Usage: MachOFileFuzz.sh <corpus folder>
set -euo pipefail
out="$1"
python3 - "$out" <<'PY'
import struct, sys
out = sys.argv[1]

def blob(magic, payload):
    return struct.pack('>II', magic, len(payload) + 8) + payload

def der(tag, content):
    n = len(content)
    if n < 0x80:
        return bytes([tag, n]) + content
    length = n.to_bytes((n.bit_length() + 7) // 8, 'big')
    return bytes([tag, 0x80 | len(length)]) + length + content

def der_value(v):
    if isinstance(v, bool):
        return der(0x01, b'\xff' if v else b'\x00')
    if isinstance(v, int):
        return der(0x02, v.to_bytes(max(1, (v.bit_length() + 8) // 8), 'big', signed=True))
    if isinstance(v, list):
        return der(0x30, b''.join(der_value(i) for i in v))
    if isinstance(v, dict):
        return der(0xb0, b''.join(der(0x30, der(0x0c, k.encode()) + der_value(v[k])) for k in sorted(v)))
    return der(0x0c, v.encode())

def plist(v, indent=''):
    if isinstance(v, bool):
        return '<true/>' if v else '<false/>'
    if isinstance(v, int):
        return '<integer>%d</integer>' % v
    if isinstance(v, list):
        return '<array>' + ''.join(plist(i) for i in v) + '</array>'
    if isinstance(v, dict):
        return '<dict>' + ''.join('<key>%s</key>%s' % (k, plist(v[k])) for k in sorted(v)) + '</dict>'
    return '<string>%s</string>' % v

def signature(entitlements, xml=True, with_der=True):
    blobs = [(0, blob(0xfade0c02, b'\x11' * 88)), (2, blob(0xfade0c01, b'\0\0\0\0'))]
    if entitlements is not None and xml:
        text = '<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0">' + plist(entitlements) + '</plist>\n'
        blobs.append((5, blob(0xfade7171, text.encode())))
    if entitlements is not None and with_der:
        blobs.append((7, blob(0xfade7172, der(0x70, der(0x02, b'\x01') + der_value(entitlements)))))
    blobs.append((0x10000, blob(0xfade0b01, b'\x22' * 64)))
    index_end = 12 + 8 * len(blobs)
    index, body = b'', b''
    for slot, b in blobs:
        index += struct.pack('>II', slot, index_end + len(body))
        body += b
    return struct.pack('>III', 0xfade0cc0, index_end + len(body), len(blobs)) + index + body

def executable(sig, cpu=0x0100000c):
    commands = 72 + (16 if sig is not None else 0)
    code = b'\x90' * 256
    at = 32 + commands + len(code)
    size = len(sig) if sig is not None else 0
    segment = struct.pack('<II16sQQQQIIII', 0x19, 72, b'__LINKEDIT', 0x100000000, 0x4000, at, size, 1, 1, 0, 0)
    head = struct.pack('<IIIIIIII', 0xfeedfacf, cpu, 0, 2, 2 if sig is not None else 1, commands, 0x00200085, 0)
    tail = struct.pack('<IIII', 0x1d, 16, at, size) if sig is not None else b''
    return head + segment + tail + code + (sig or b'')

def universal(slices):
    table = struct.pack('>II', 0xcafebabe, len(slices))
    at = 8 + 20 * len(slices)
    body = b''
    for cpu, s in slices:
        pad = (16 - at % 16) % 16
        body += b'\0' * pad
        at += pad
        table += struct.pack('>IIIII', cpu, 0, at, len(s), 4)
        body += s
        at += len(s)
    return table + body

app = {'application-identifier': 'ABCDE12345.com.acme.app', 'aps-environment': 'production', 'get-task-allow': False,
       'keychain-access-groups': ['ABCDE12345.com.acme.app'], 'com.acme.nested': {'tier': -2}}
seeds = {
    'signed': executable(signature(app)),
    'der-only': executable(signature(app, xml=False)),
    'no-entitlements': executable(signature(None)),
    'unsigned': executable(None),
}
seeds['universal'] = universal([(0x01000007, seeds['signed']), (0x0100000c, seeds['der-only'])])
for name, data in seeds.items():
    with open('%s/%s' % (out, name), 'wb') as f:
        f.write(data)
PY
