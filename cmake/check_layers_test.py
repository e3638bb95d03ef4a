#!/usr/bin/env python3
"""Cases of the include-graph check, each on a small tree of its own."""
import os
import sys
import tempfile
import unittest

# The checks leave no compiled module in the sources (a read-only checkout too).
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402

LAYERS = """
level platform
level app/document/records
level app/*/records
level app/helpers
level app/*
level app
loop app/circuits -> app/document
allow app/helpers/old.cpp -> app/boards
"""

BASE = {
    "platform/rtl/clock.h": "",
    "app/document/records/rec.h": '#include "platform/rtl/clock.h"\n',
    "app/boards/records/tab.h": '#include "document/records/rec.h"\n',
    "app/helpers/util.h": '#include "document/records/rec.h"\n',
    "app/document/window.h": '#include "helpers/util.h"\n#include "circuits/list.h"\n',
    "app/circuits/list.h": '#include "boards/records/tab.h"\n',
    "app/circuits/list.cpp": '#include "document/window.h"\n',
    "app/boards/board.h": '#include "circuits/list.h"\n',
    "app/helpers/old.cpp": '#include "boards/board.h"\n',
    "app/main.cpp": '#include "document/window.h"\n',
    "app/helpers/tests/util_test.cpp": '#include "circuits/list.h"\n',
}

CASES = [
    # name, added or changed files, expected text of the first problem (None: clean)
    ("the tree as it stands", {}, None),
    ("platform into app", {"platform/rtl/clock.cpp": '#include "document/records/rec.h"\n'},
     "platform may not include app/document/records"),
    ("platform into app by its full path", {"platform/rtl/clock.cpp": '#include "app/helpers/util.h"\n'},
     "platform may not include app/helpers"),
    ("helpers into a subsystem", {"app/helpers/util.cpp": '#include "circuits/list.h"\n'},
     "app/helpers may not include app/circuits"),
    ("records into helpers", {"app/boards/records/tab.cpp": '#include "helpers/util.h"\n'},
     "app/boards/records may not include app/helpers"),
    ("a new loop between two subsystems", {"app/circuits/list2.cpp": '#include "boards/board.h"\n'},
     "loop between folders app/boards -> app/circuits -> app/boards"),
    ("a loop over three folders", {"app/document/window2.cpp": '#include "boards/board.h"\n',
                                   "app/boards/board.cpp": '#include "studies/path.h"\n',
                                   "app/studies/path.h": '#include "document/window.h"\n'},
     "loop between folders"),
    ("a listed loop and a listed helper", {"app/circuits/more.cpp": '#include "document/window.h"\n'}, None),
    ("tests may include anything", {"app/document/records/tests/t.cpp": '#include "circuits/list.h"\n'}, None),
    ("a folder on no level", {"tools/x.cpp": "", "libs/core/src/a.cpp": '#include "platform/rtl/clock.h"\n'},
     "libs/core is on no level"),
]


class LayerCheck(unittest.TestCase):
    def test_cases(self):
        for name, files, expected in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                tree = dict(BASE)
                tree.update(files)
                for rel, text in tree.items():
                    path = os.path.join(root, rel)
                    os.makedirs(os.path.dirname(path), exist_ok=True)
                    with open(path, "w", encoding="utf-8") as f:
                        f.write(text)
                layers = os.path.join(root, "layers.txt")
                with open(layers, "w", encoding="utf-8") as f:
                    f.write(LAYERS)
                problems = check_layers.check(root, layers)
                if expected is None:
                    self.assertEqual(problems, [])
                else:
                    self.assertTrue(problems, "no problem found")
                    self.assertIn(expected, problems[0])


if __name__ == "__main__":
    unittest.main()
