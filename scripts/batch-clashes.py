#!/usr/bin/env python3
"""Lists names that two sources of one folder's compile batches both define with internal linkage
(anonymous namespace or static), and macros a source defines without undefining them.

In a batch every source is included into one translation unit, so such a name is either a
redefinition (the compiler stops) or, with other parameters, an overload that a call in the
neighbouring file may silently pick instead of its own helper.

usage: batch-clashes.py BATCH_BUILD_DIR SEPARATE_BUILD_DIR
  BATCH_BUILD_DIR     a build configured with batches (its Unity/*.cxx name the members)
  SEPARATE_BUILD_DIR  a build of the same sources without batches (one object per source)
"""
import glob, os, re, subprocess, sys
from collections import defaultdict

batch_dir, separate_dir = sys.argv[1], sys.argv[2]
include = re.compile(r'#include "([^"]+)"')
problems = 0
folder_owners = defaultdict(lambda: defaultdict(set))
for unity in sorted(glob.glob(os.path.join(batch_dir, '**', 'CMakeFiles', '*.dir', 'Unity', '*.cxx'), recursive=True)):
    target_dir = os.path.relpath(unity.split('/Unity/')[0], batch_dir)
    target = os.path.basename(target_dir)
    sources = include.findall(open(unity).read())
    if len(sources) < 2:
        continue
    group = (target, re.sub(r'_\d+_cxx\.cxx$', '', os.path.basename(unity)))
    owners = folder_owners[group]
    for src in sources:
        # the source's path relative to the project: everything after the worktree root
        rel = None
        for part in ('/src/', '/tests/', '/bench/'):
            if part in src:
                rel = part[1:] + src.split(part, 1)[1]
                break
        # objects of a subfolder's targets (tests/, bench/) are named from that subfolder
        in_target = rel if target_dir.startswith('CMakeFiles') else rel.split('/', 1)[1]
        obj = os.path.join(separate_dir, target_dir, in_target + '.o')
        if not os.path.exists(obj):
            print(f'?? no separate object for {rel} ({obj})')
            continue
        out = subprocess.run(['nm', '-C', '-l', '--defined-only', obj], capture_output=True, text=True).stdout
        for line in out.splitlines():
            parts = line.split(' ', 2)
            if len(parts) < 3 or parts[1] not in 'tdbr':
                continue
            name, _, where = parts[2].rpartition('\t')
            if not name:
                continue
            # only what the source itself defines; headers give every file the same copies
            if not where.split(':')[0].endswith('/' + rel):
                continue
            if name.startswith(('.', '_GLOBAL__', '__static_initialization', '_Z')) or 'qt_meta' in name or 'staticMetaObject' in name:
                continue
            if 'guard variable' in name or name.startswith(('typeinfo', 'vtable', 'VTT')):
                pass
            depth = 0
            key = name
            for i, ch in enumerate(name):
                if ch in '<':
                    depth += 1
                elif ch in '>':
                    depth -= 1
                elif ch == '(' and depth == 0 and not name.startswith('(anonymous', i):
                    key = name[:i]
                    break
            key = re.sub(r'\[clone [^\]]*\]', '', key).strip()
            owners[key].add(rel)
        # macros left defined for the sources after it
        text = open(src, errors='replace').read()
        defined = set(re.findall(r'^\s*#\s*define\s+(\w+)', text, re.M))
        undefined = set(re.findall(r'^\s*#\s*undef\s+(\w+)', text, re.M))
        for m in sorted(defined - undefined):
            if not text.lstrip().startswith('#pragma once'):
                print(f'macro  {target}: {rel} leaves {m} defined for the rest of its batch')
                problems += 1
# A name two sources of one folder share: batches are reshuffled when a file comes or goes,
# so any two sources of a folder may meet.
for (target, folder), owners in sorted(folder_owners.items()):
    for key, files in sorted(owners.items()):
        if len(files) > 1:
            problems += 1
            print(f'clash  {target} {folder}: {key}\n         in ' + ', '.join(sorted(files)))
print(f'{problems} problem(s)')
sys.exit(1 if problems else 0)
