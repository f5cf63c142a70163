#!/usr/bin/env python3
"""Checks an ES256 web token with the `cryptography` package, apart from the program's own code.

Usage: verify-es256.py PUBLIC_KEY_PEM TOKEN. Prints the header and claims as JSON lines and
exits 0 when the signature verifies, 1 when it does not.
"""
import base64
import json
import sys

from cryptography.exceptions import InvalidSignature
from cryptography.hazmat.primitives import hashes, serialization
from cryptography.hazmat.primitives.asymmetric import ec
from cryptography.hazmat.primitives.asymmetric.utils import encode_dss_signature


def b64url(text):
    return base64.urlsafe_b64decode(text + "=" * (-len(text) % 4))


def main():
    with open(sys.argv[1], "rb") as f:
        public_key = serialization.load_pem_public_key(f.read())
    header, claims, signature = sys.argv[2].split(".")
    raw = b64url(signature)
    if len(raw) != 64:
        print("signature length", len(raw))
        return 1
    der = encode_dss_signature(int.from_bytes(raw[:32], "big"), int.from_bytes(raw[32:], "big"))
    print(b64url(header).decode())
    print(b64url(claims).decode())
    try:
        public_key.verify(der, (header + "." + claims).encode(), ec.ECDSA(hashes.SHA256()))
    except InvalidSignature:
        print("bad signature")
        return 1
    return 0


sys.exit(main())
