/*
 * Upgrades a style file by one version: it takes the backed-up bytes, filters and converts each
 * fixed-size record, then writes the kept ones under the next version number. An empty backup
 * result ends the work before anything is written.
 */
#include "converters/ansi_style_file.h"

#include "converters/ansi_record.h"
#include "converters/side_files.h"

namespace fer {

bool ConvertAnsiStyleFile(int version, int fromVersion, const QString& fileName, int oldSize, int newSize,
                          const TAnsiStyleRecord& convert, QString* error, QStringList* notes)
{
    const QByteArray old = StyleFileBackedUp(version, fromVersion, fileName, error);
    if (old.isEmpty())
        return false;
    QByteArray out;
    constexpr int kHeader = 8;
    // Only whole records are taken, so a shorter tail is left out.
    for (qint64 at = kHeader; at + oldSize <= old.size(); at += oldSize) {
        const QByteArray rec = old.mid(int(at), oldSize);
        const std::uint8_t base = ansi::U8(rec, 0);
        if (base < 1 || base > 15 || ansi::Text(rec, 1, 37).isEmpty() || ansi::Text(rec, 38, 16).isEmpty())
            continue;
        QString note;
        const QByteArray n = convert(rec, note);
        // The size is the test of success, so an empty result and one of another length both drop
        // the record.
        if (n.size() != newSize) {
            if (notes && !note.isEmpty())
                *notes << note;
            continue;
        }
        out.append(n);
    }
    return WriteStyleFile(fileName, fromVersion + 1, out, error);
}

} // namespace fer
