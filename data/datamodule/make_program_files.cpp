// Writes the binary program files of the data module: the empty style library
// (Config/Pravelo.sty, header only) and the manufacturer list (Base/Orvo.CST,
// 7-byte records: a length byte and 6 cp1252 characters) from its text source.
// A name longer than 6 characters or outside cp1252 stops the build.
#include "document/side_files.h"

#include <QFile>
#include <QSaveFile>
#include <QStringConverter>
#include <cstdio>

namespace {
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <Pravelo.sty> <Orvo.CST> <names.txt>\n", argv[0]);
        return 2;
    }
    if (!writeFile(QString::fromLocal8Bit(argv[1]), fer::EmptyStyleFile()))
        return 1;
    QFile src(QString::fromLocal8Bit(argv[3]));
    if (!src.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", argv[3]);
        return 1;
    }
    QStringEncoder cp1252("windows-1252");
    if (!cp1252.isValid()) {
        std::fprintf(stderr, "no cp1252 encoder\n");
        return 1;
    }
    QByteArray out;
    int lineNo = 0;
    while (!src.atEnd()) {
        ++lineNo;
        const QString line = QString::fromUtf8(src.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QByteArray name = cp1252.encode(line);
        if (cp1252.hasError() || name.size() > 6 || name.contains('?')) {
            std::fprintf(stderr, "%s:%d: bad manufacturer name\n", argv[3], lineNo);
            return 1;
        }
        out.append(char(name.size()));
        out.append(name);
        out.append(QByteArray(6 - name.size(), '\0'));
    }
    return writeFile(QString::fromLocal8Bit(argv[2]), out) ? 0 : 1;
}
