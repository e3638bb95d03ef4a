#!/usr/bin/env python3
"""Every struct or union declared under #pragma pack(1) must also carry
[[gnu::packed]]: with the attribute the compiler refuses a non-const
reference to one of its fields and warns on a pointer to one, so a misaligned
access is a build error instead of undefined behaviour found at run time.

Usage: check_packed.py SOURCE_DIR   (exit 1 and the offending lines otherwise)
"""
import re
import sys

# The checks leave no compiled module in the sources (a read-only checkout too).
sys.dont_write_bytecode = True
from source_tree import source_files

PUSH = re.compile(r'#\s*pragma\s+pack\s*\(\s*(push\s*,\s*)?1\s*\)')
POP = re.compile(r'#\s*pragma\s+pack\s*\(\s*(pop\b[^)]*)?\)')
# A named struct or union (an anonymous member union takes the alignment of
# its packed members).
DECL = re.compile(r'^\s*(struct|union)\s+(?!\[\[)[A-Za-z_]\w*\s*(final\s*)?(:[^;{]*)?(\{.*)?$')
FOLDERS = ('app', 'libs', 'platform', 'plugins', 'data', 'tools')


def offending_lines(path):
    found = []
    depth = 0
    with open(path, encoding='utf-8', errors='replace') as f:
        for number, line in enumerate(f, 1):
            code = line.split('//', 1)[0]
            if PUSH.search(code):
                depth += 1
            elif POP.search(code):
                depth = max(0, depth - 1)
            elif depth and DECL.match(code) and not code.rstrip().endswith(';'):
                found.append(f'{path}:{number}: {line.strip()}')
    return found


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else '.'
    found = []
    for path in source_files(root, FOLDERS):
        found += offending_lines(path)
    if found:
        print('packed without [[gnu::packed]] (write `struct [[gnu::packed]] Name`):')
        print('\n'.join(sorted(found)))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
