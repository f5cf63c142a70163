#!/usr/bin/env python3
"""How far a header reaches: the .cpp files under src/ and tests/ that include it directly or
through other headers, and the project headers (with their lines) it pulls in itself.

    python3 scripts/header-reach.py src/store/StoreReleaseController.h [more headers...]

The header's own .cpp (same name) is not counted among the files it reaches.

Only quoted includes are followed, resolved as the build does: beside the including file, then
under src/, then under tests/. System and Qt headers are left out, so the figures compare one
revision of the project with another rather than measure compile time.
"""

import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SEARCH = [os.path.join(ROOT, "src"), os.path.join(ROOT, "tests")]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def sources():
    for top in SEARCH:
        for folder, _, files in os.walk(top):
            for name in files:
                if name.endswith((".h", ".cpp")):
                    yield os.path.normpath(os.path.join(folder, name))


def includes_of(path, cache):
    if path in cache:
        return cache[path]
    found = []
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    for name in INCLUDE.findall(text):
        for base in [os.path.dirname(path)] + SEARCH:
            candidate = os.path.normpath(os.path.join(base, name))
            if os.path.isfile(candidate):
                found.append(candidate)
                break
    cache[path] = found
    return found


def closure(path, cache):
    seen, stack = set(), [path]
    while stack:
        for child in includes_of(stack.pop(), cache):
            if child not in seen:
                seen.add(child)
                stack.append(child)
    seen.discard(path)
    return seen


def lines(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return sum(1 for _ in f)


def main(headers):
    cache = {}
    files = list(sources())
    reach = {f: closure(f, cache) for f in files if f.endswith(".cpp")}
    for header in headers:
        target = os.path.normpath(os.path.join(os.getcwd(), header))
        if not os.path.isfile(target):
            print(f"{header}: no such file", file=sys.stderr)
            return 1
        pulled = closure(target, cache)
        own = os.path.splitext(target)[0] + ".cpp"
        users = [f for f, seen in reach.items() if target in seen and f != own]
        under_src = sum(1 for f in users if f.startswith(SEARCH[0] + os.sep))
        print(f"{os.path.relpath(target, ROOT)}: reaches {len(users)} .cpp files "
              f"({under_src} under src/, {len(users) - under_src} under tests/); "
              f"pulls {len(pulled)} headers ({sum(lines(h) for h in pulled):,} lines)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
