#include "converters/ansi_style_file.h"

#include "converters/ansi_record.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace fer {

bool ConvertAnsiStyleFile(int version, int fromVersion, const QString& fileName, int oldSize, int newSize,
                          const TAnsiStyleRecord& convert, QString* error, QStringList* notes)
{
    if (version != fromVersion || !QFileInfo(fileName).isFile())
        return false;
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    const QByteArray old = f.readAll();
    f.close();
    const QFileInfo info(fileName);
    const QString bak = info.absoluteDir().filePath(info.completeBaseName() + QStringLiteral("_bak.sty"));
    QSaveFile copy(bak);
    if (!copy.open(QIODevice::WriteOnly) || copy.write(old) != old.size() || !copy.commit()) {
        if (error)
            *error = copy.errorString();
        return false;
    }
    QByteArray out("STY", 4);
    const std::int32_t next = fromVersion + 1;
    out.append(reinterpret_cast<const char*>(&next), 4);
    constexpr int kHeader = 8;
    for (qint64 at = kHeader; at + oldSize <= old.size(); at += oldSize) {
        const QByteArray rec = old.mid(int(at), oldSize);
        const std::uint8_t base = ansi::U8(rec, 0);
        if (base < 1 || base > 15 || ansi::Text(rec, 1, 37).isEmpty() || ansi::Text(rec, 38, 16).isEmpty())
            continue;
        QString note;
        const QByteArray n = convert(rec, note);
        if (n.size() != newSize) {
            if (notes && !note.isEmpty())
                *notes << note;
            continue;
        }
        out.append(n);
    }
    QSaveFile dest(fileName);
    if (!dest.open(QIODevice::WriteOnly) || dest.write(out) != out.size() || !dest.commit()) {
        if (error)
            *error = dest.errorString();
        return false;
    }
    return true;
}

} // namespace fer
