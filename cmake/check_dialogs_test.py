#!/usr/bin/env python3
"""The dialog check finds a message box, a static chooser and a form's exec()
of the program, and lets an event loop, a query, the dialogs' own folder and
the tests pass."""
import os
import sys

from source_tree import run_check_on

files = {
    os.path.join('app', 'x', 'form.cpp'):
        '#include <QMessageBox>\n'
        'void a() { TForm form; if (form.exec() == 1) return; }\n'
        'void b() { QString n = QFileDialog::getOpenFileName(nullptr); }\n'
        'void c() { QMessageBox::warning(nullptr, "", ""); }\n'
        'void d(TForm* f) { f->exec(); }\n',
    os.path.join('app', 'x', 'loops.cpp'):
        'void e() { QEventLoop loop; loop.exec(); }\n'
        'void f(QSqlQuery& q) { q.exec(); }\n'
        '// form.exec() in a comment, "QMessageBox" in a text\n'
        'void g() { const char* s = "x.exec()"; }\n',
    os.path.join('platform', 'dialogs', 'own.cpp'): 'int h(QDialog& d) { return d.exec(); }\n',
    os.path.join('app', 'x', 'tests', 't.cpp'): 'void i() { TForm form; form.exec(); }\n',
}
code, found, out = run_check_on('check_dialogs.py', files)
ok = code == 1 and found == ['form.cpp:2', 'form.cpp:3', 'form.cpp:4', 'form.cpp:5']
if not ok:
    print(code, out, found)
sys.exit(0 if ok else 1)
