#!/usr/bin/env python3
"""The packed-attribute check finds a packed struct without the attribute and
lets the marked one, an anonymous member union and code outside pack(1) pass."""
import os
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
with tempfile.TemporaryDirectory() as root:
    os.makedirs(os.path.join(root, 'app', 'records'))
    with open(os.path.join(root, 'app', 'records', 'r.h'), 'w') as f:
        f.write('#pragma pack(push, 1)\n'
                'struct [[gnu::packed]] Good {\n  int a;\n  union {\n    int b;\n  };\n};\n'
                'struct Bad {\n  int a;\n};\n'
                '#pragma pack(pop)\n'
                'struct Outside {\n  int a;\n};\n')
    run = subprocess.run([sys.executable, os.path.join(here, 'check_packed.py'), root],
                         capture_output=True, text=True)
    lines = [l for l in run.stdout.splitlines() if l.endswith('{')]
    ok = run.returncode == 1 and len(lines) == 1 and lines[0].endswith('r.h:8: struct Bad {')
    if not ok:
        print(run.returncode, run.stdout)
    sys.exit(0 if ok else 1)
