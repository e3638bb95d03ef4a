#!/usr/bin/env python3
"""Checks the #include graph of the suite against its declared layers.

Every source and header of app/, platform/, libs/ and plugins/ (tests and
benchmarks aside) belongs to a folder: platform, libs/<lib>, plugins/<plugin>,
app (the program's entry), app/<subsystem>, or app/<subsystem>/records for the
packed record structs. The layers file lists those folders by level, lowest
first. A file may include a file of its own folder, of a folder on a lower
level, or of a folder on its own level as long as no loop between folders
results; it may never include a folder on a higher level. The layers file
lists, one line each, the upward includes and loops that the code still has
(`allow <file> -> <folder>`, `loop <folder> -> <folder>`, where a folder may be
a pattern such as app/*): no other is accepted.

usage: check_layers.py <source root> <layers file> [<stamp file>]
Prints each offending include and exits 1; touches the stamp file when clean.
"""
import fnmatch
import os
import re
import sys

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', re.M)
SKIPPED_PARTS = {"tests", "bench"}
SUFFIXES = (".h", ".hpp", ".cpp", ".c")


def folder_of(rel):
    """The layered folder of a file path relative to the root, or None."""
    parts = rel.split("/")
    if SKIPPED_PARTS.intersection(parts[:-1]):
        return None
    top = parts[0]
    if top == "platform":
        return "platform"
    if top in ("libs", "plugins") and len(parts) > 2:
        return top + "/" + parts[1]
    if top == "app":
        if len(parts) == 2:
            return "app"
        folder = "app/" + parts[1]
        if len(parts) > 3 and parts[2] == "records":
            folder += "/records"
        return folder
    return None


def read_layers(path):
    levels, loops, allowed = [], set(), set()
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            words = line.split()
            if words[0] == "level":
                levels.append(words[1:])
            elif words[0] == "loop" and len(words) == 4 and words[2] == "->":
                loops.add((words[1], words[3]))
            elif words[0] == "allow" and len(words) == 4 and words[2] == "->":
                allowed.add((words[1], words[3]))
            else:
                raise SystemExit(f"{path}:{number}: cannot read '{raw.rstrip()}'")
    return levels, loops, allowed


def level_of(folder, levels):
    for index, patterns in enumerate(levels):
        if any(fnmatch.fnmatchcase(folder, p) for p in patterns):
            return index
    return None


def include_roots(root):
    roots = [root, os.path.join(root, "app")]
    for group in ("libs", "plugins"):
        base = os.path.join(root, group)
        if os.path.isdir(base):
            for name in sorted(os.listdir(base)):
                inc = os.path.join(base, name, "include")
                if os.path.isdir(inc):
                    roots.append(inc)
    return roots


def resolve(root, roots, including, name):
    for base in [os.path.dirname(including)] + roots:
        candidate = os.path.normpath(os.path.join(base, name))
        if os.path.isfile(candidate):
            rel = os.path.relpath(candidate, root).replace(os.sep, "/")
            if not rel.startswith(".."):
                return rel
    return None


def find_cycle(edges):
    """A loop of folders as a list, or None."""
    state, stack = {}, []

    def visit(node):
        state[node] = 1
        stack.append(node)
        for nxt in sorted(edges.get(node, ())):
            if state.get(nxt) == 1:
                return stack[stack.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt)
                if found:
                    return found
        stack.pop()
        state[node] = 2
        return None

    for node in sorted(edges):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def check(root, layers_path):
    levels, loops, allowed = read_layers(layers_path)
    roots = include_roots(root)
    problems = []
    edges, witness = {}, {}
    for group in ("app", "platform", "libs", "plugins"):
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, group)):
            dirnames[:] = sorted(d for d in dirnames if d not in SKIPPED_PARTS)
            for filename in sorted(filenames):
                if not filename.endswith(SUFFIXES):
                    continue
                path = os.path.join(dirpath, filename)
                rel = os.path.relpath(path, root).replace(os.sep, "/")
                source = folder_of(rel)
                if source is None:
                    continue
                source_level = level_of(source, levels)
                if source_level is None:
                    problems.append(f"{rel}: folder {source} is on no level of {layers_path}")
                    continue
                with open(path, encoding="utf-8", errors="replace") as f:
                    text = f.read()
                for match in INCLUDE.finditer(text):
                    target_rel = resolve(root, roots, path, match.group(1))
                    if target_rel is None:
                        continue  # generated, system or third-party header
                    target = folder_of(target_rel)
                    if target is None or target == source:
                        continue
                    target_level = level_of(target, levels)
                    line = text.count("\n", 0, match.start()) + 1
                    where = f'{rel}:{line}: #include "{match.group(1)}"'
                    if target_level is None:
                        problems.append(f"{where}: folder {target} is on no level")
                    elif any(fnmatch.fnmatchcase(rel, f) and fnmatch.fnmatchcase(target, t) for f, t in allowed):
                        continue
                    elif target_level > source_level:
                        problems.append(
                            f"{where}: {source} may not include {target} (a higher layer)"
                            f" [to keep it for now: allow {rel} -> {target}]"
                        )
                    elif target_level == source_level and not any(
                        fnmatch.fnmatchcase(source, a) and fnmatch.fnmatchcase(target, b) for a, b in loops
                    ):
                        edges.setdefault(source, set()).add(target)
                        witness.setdefault((source, target), where)
    cycle = find_cycle(edges)
    if cycle:
        steps = [witness[(a, b)] for a, b in zip(cycle, cycle[1:])]
        problems.append(
            "loop between folders "
            + " -> ".join(cycle)
            + ":\n    "
            + "\n    ".join(steps)
            + f"\n    [to keep it for now: loop {cycle[-2]} -> {cycle[-1]}]"
        )
    return problems


def main(argv):
    if len(argv) not in (3, 4):
        print(__doc__)
        return 2
    problems = check(os.path.abspath(argv[1]), argv[2])
    if problems:
        print("The include graph breaks the layers of " + argv[2] + ":")
        for p in problems:
            print("  " + p)
        print("Move the code to the layer it belongs to; where the include must stay for now, list it")
        print("in that file (allow <file> -> <folder>, or loop <folder> -> <folder>) with the reason.")
        return 1
    if len(argv) == 4:
        with open(argv[3], "w", encoding="utf-8") as f:
            f.write("layers checked\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
