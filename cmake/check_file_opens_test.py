#!/usr/bin/env python3
"""The file-open check finds a file opened outside platform/files in each way
the sources may open one (a QFile, a stream, a C call, a database, a picture
or a PDF by name, a lock file, settings, a library opening by name), and lets
through an opening of platform/files, a device in memory, a resource, a
declaration named "open", a marked line, the openings themselves and the
tests."""
import os
import sys

from source_tree import run_check_on

files = {
    os.path.join('app', 'x', 'opens.cpp'):
        'void a(const QString& p) { QFile f(p); f.open(QIODevice::ReadOnly); }\n'
        'void b(QFile* f) { f->open(QIODevice::WriteOnly | QIODevice::Append); }\n'
        'void c() { std::ifstream in("x.txt"); }\n'
        'void d() { FILE* f = fopen("x", "r"); }\n'
        'void e() { int fd = ::open("x", O_RDONLY); }\n'
        'void f() { QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE"); }\n'
        'void g(const QString& path) { QImage image(path); }\n'
        'void h(QPdfDocument& pdf, const QString& file) { pdf.load(file); }\n'
        'void i() { QLockFile lock("x.lock"); }\n'
        'void j(const QString& n) { QSettings ini(n, QSettings::IniFormat); }\n'
        'void k(const QString& n) { zip_t* z = zip_open(n.data(), 0, nullptr); }\n'
        'void l(const QString& a, const QString& b) { QFile::copy(a, b); }\n'
        'void m(SqlConnection& c) { c.execute("ATTACH DATABASE ? AS other", {}); }\n'
        'void n(const QString& p) { QImageReader reader(p); }\n',
    os.path.join('app', 'x', 'fine.cpp'):
        'void a(QFile& f) { platform::OpenFile(f, QIODevice::ReadOnly); }\n'
        'void b(QByteArray* data) { QBuffer buffer(data); buffer.open(QIODevice::ReadOnly); }\n'
        'void c() { QIcon icon(":/images/a.png"); QImage blank(QSize(2, 2), QImage::Format_RGB32); }\n'
        'void d() { const TWorkingCopyOpen open(window, true); std::vector<int> open2(3); }\n'
        'void e(SqlConnection& c) { c.open(); }\n'
        '// f.open(QIODevice::ReadOnly) in a comment, "fopen(" in a text\n'
        'void g() { const char* s = "std::ifstream"; }\n'
        'void h(QPdfDocument& pdf, QFile* file) { pdf.load(file); }\n'
        'void i(int fd) { QFile f; f.open(fd, QIODevice::ReadOnly); } // file-open: a descriptor of platform/files\n'
        'void j(QImage& image, QBuffer* b) { image.save(b, "PNG"); }\n',
    os.path.join('app', 'x', 'scope.cpp'):
        'void w() { platform::TSaveFile f(name); f.open(QIODevice::WriteOnly); }\n'
        'void r() { QFile f(name);\n'
        '    f.open(QIODevice::ReadOnly); }\n',
    os.path.join('app', 'x', 'decl.h'):
        'class T { public: void open(bool checkIntegrity = false); char* open(std::size_t n); };\n',
    os.path.join('platform', 'files', 'own.cpp'): 'int o(const char* p) { return ::open(p, O_RDONLY); }\n',
    os.path.join('libs', 'core', 'src', 'open_file.cpp'): 'int o(const char* p) { return ::open(p, O_RDONLY); }\n',
    os.path.join('libs', 'core', 'src', 'other.cpp'): 'void o() { std::FILE* f = std::fopen("x", "r"); }\n',
    os.path.join('app', 'x', 'tests', 't.cpp'): 'void t() { QFile f("x"); f.open(QIODevice::ReadOnly); }\n',
}
expected = ['opens.cpp:%d' % n for n in range(1, 15)] + ['other.cpp:1', 'scope.cpp:3']
code, found, out = run_check_on('check_file_opens.py', files)
ok = code == 1 and found == sorted(expected)
if not ok:
    print(code, out)
    print('found   ', found)
    print('expected', sorted(expected))
sys.exit(0 if ok else 1)
