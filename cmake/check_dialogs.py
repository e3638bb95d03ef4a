#!/usr/bin/env python3
"""No modal dialog of the program may wait for a user who is not there: every
one goes through platform/dialogs (TTaskDialog::Execute, the message
functions over it, or modal_dialogs.h: ExecDialog, GetOpenFileName, GetText,
...), which answer by themselves while the program runs unattended. This check
refuses, outside platform/dialogs and the tests and benchmarks:
- QMessageBox, and the static choosers of QFileDialog, QInputDialog,
  QFontDialog and QColorDialog;
- `x.exec()` / `x->exec()` without arguments, unless `x` is declared in the
  same file as an event loop, an SQL query or the application.

Usage: check_dialogs.py SOURCE_DIR   (exit 1 and the offending lines otherwise)
"""
import os
import re
import sys

# The checks leave no compiled module in the sources (a read-only checkout too).
sys.dont_write_bytecode = True
from source_tree import source_files

FOLDERS = ('app', 'platform', 'tools')
ALLOWED_FOLDER = os.path.join('platform', 'dialogs')
SKIPPED_PARTS = ('tests', 'bench')

FORBIDDEN = [
    (re.compile(r'\bQMessageBox\b'), 'QMessageBox: use MessageDlgEx / ShowMessageEx or platform::ShowInformation'),
    (re.compile(r'\bQFileDialog::get\w+'), 'QFileDialog::get...: use platform::GetOpenFileName & co.'),
    (re.compile(r'\bQInputDialog::get\w+'), 'QInputDialog::get...: use platform::GetText / GetItem'),
    (re.compile(r'\bQFontDialog::get\w+'), 'QFontDialog::getFont: use platform::GetFont'),
    (re.compile(r'\bQColorDialog::get\w+'), 'QColorDialog::getColor: add a chooser to modal_dialogs.h'),
]
EXEC = re.compile(r'(\w+)\s*(?:\.|->)\s*exec\s*\(\s*\)')
NOT_A_DIALOG = r'\b(QEventLoop|QSqlQuery|QApplication|QCoreApplication|QGuiApplication)\b[^;(]*\b{name}\b'


def code_of(line):
    """The line without its // comment and string literals."""
    line = re.sub(r'"(\\.|[^"\\])*"', '""', line)
    return line.split('//', 1)[0]


def offending_lines(path, text):
    found = []
    for number, line in enumerate(text.splitlines(), 1):
        code = code_of(line)
        if code.lstrip().startswith('#include'):
            continue
        for pattern, why in FORBIDDEN:
            if pattern.search(code):
                found.append(f'{path}:{number}: {line.strip()}  [{why}]')
        for m in EXEC.finditer(code):
            name = m.group(1)
            if not re.search(NOT_A_DIALOG.format(name=re.escape(name)), text):
                found.append(f'{path}:{number}: {line.strip()}  [a modal exec(): use platform::ExecDialog]')
    return found


def skipped(relative):
    parts = relative.split(os.sep)
    return relative.startswith(ALLOWED_FOLDER + os.sep) or any(p in SKIPPED_PARTS for p in parts)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else '.'
    found = []
    for path in source_files(root, FOLDERS):
        if skipped(os.path.relpath(path, root)):
            continue
        with open(path, encoding='utf-8', errors='replace') as f:
            found += offending_lines(path, f.read())
    if found:
        print('dialogs that can wait for a user who is not there:')
        print('\n'.join(sorted(found)))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
