/*
 * Reads the text files of a layout import from disk into grids and settings, after unpacking them
 * when they come as an archive. TLayoutArchive extracts into a temporary folder that lives as long
 * as the archive stays open, so a path taken from it has to be read before Close. The CSV and INI
 * readers check the raw bytes for UTF-16 first, then cut them with SplitTextLines, which the
 * fixed-width reader shares. The unit factor read from DEFAUT.INI is the divisor LayoutLength
 * expects.
 */
#include "exchange/layout/layout_files.h"

#include "platform/files/open_file.h"
#include "platform/files/path_kind.h"
#include "platform/rtl/cp1252.h"
#include "platform/zip/zip_archive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cmath>

namespace fer {

// CR, LF and CR LF each end one line, so "a\r\n\r\nb" gives "a", "" and "b". A terminator at the
// very end adds no empty line after it.
QStringList SplitTextLines(const QByteArray& bytes)
{
    QStringList lines;
    const qsizetype n = bytes.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        lines << platform::fromCp1252(bytes.mid(start, i - start));
        if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines << platform::fromCp1252(bytes.mid(start));
    return lines;
}

// Quotes are dropped before the cut and protect nothing: "a;b";c gives three fields.
QStringList CsvFields(const QString& line)
{
    QString t = line;
    t.remove(QLatin1Char('"'));
    return t.split(QLatin1Char(';'));
}

// Empty when the bytes may be read as Windows-1252, else the message to show. UTF-16 without its
// byte order mark is caught by its zero bytes, one for every ASCII character.
QString NotSingleByteText(const QByteArray& bytes, const QString& name)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return QStringLiteral("%1 est un texte UTF-16 : un texte Windows-1252 (ANSI) est attendu").arg(name);
    if (bytes.contains('\0'))
        return QStringLiteral("%1 contient des octets nuls (texte UTF-16 ?) : un texte Windows-1252 (ANSI) est attendu")
            .arg(name);
    return QString();
}

// False with `unreadable` empty means the file is absent, holds no row below its heading, or
// `kind` is outside 1..3; false with a text means it was refused. An invalid `kind` leaves the
// grid as it was, while the other failures leave it empty.
bool LoadCsvIntoGrid(const QString& folder, int kind, TLayoutGrid& grid, QString* unreadable)
{
    static const char* const names[] = {"Tableau.csv", "Circuit.csv", "Recept.csv"};
    if (unreadable)
        unreadable->clear();
    if (kind < 1 || kind > 3)
        return false;
    grid.Clear();
    const QString name = QString::fromLatin1(names[kind - 1]);
    const QString path = QDir(folder).filePath(name);
    const auto refuse = [&](const QString& why) {
        if (unreadable)
            *unreadable = why;
        return false;
    };
    // Nothing there: the kind is absent. Anything else that is no regular
    // file (a folder, a pipe, a device, a link that leads nowhere) is named.
    const platform::TPathLook look = platform::LookAtPath(path);
    if (look.kind == platform::TPathKind::Missing && !look.IsLink())
        return false;
    QFile f;
    QString why;
    if (!platform::OpenRegularFile(path, f, &why))
        return refuse(QStringLiteral("%1 : %2").arg(name, why));
    // Far beyond any layout export: refused before its lines are kept.
    if (f.size() > kLayoutTextMaxBytes)
        return refuse(QStringLiteral("%1 fait %2 Mo, au-delà des %3 Mo d'un fichier d'implantation")
                          .arg(name)
                          .arg((f.size() + (qint64(1) << 20) - 1) >> 20)
                          .arg(kLayoutTextMaxBytes >> 20));
    const QByteArray bytes = f.readAll();
    if (const QString why = NotSingleByteText(bytes, name); !why.isEmpty())
        return refuse(why);
    // Line ends are counted before the split, so a file of countless tiny lines is refused before
    // a string is made for each. A CR LF pair counts once, at its LF.
    qsizetype ends = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')))
            ++ends;
    if (ends > kLayoutTextMaxLines)
        return refuse(QStringLiteral("%1 a plus de %2 lignes").arg(name).arg(kLayoutTextMaxLines));
    const QStringList lines = SplitTextLines(bytes);
    for (int i = 1; i < lines.size(); ++i)
        grid.AddRow(lines[i].isEmpty() ? QStringList() : CsvFields(lines[i]));
    return grid.RowCount() > 0;
}

// How many of the unit make a metre; an unknown or empty name counts as metres.
int LayoutUnitFactor(const QString& unitName)
{
    const QString u = unitName.trimmed();
    if (u.compare(QLatin1String("cm"), Qt::CaseInsensitive) == 0)
        return 100;
    if (u.compare(QLatin1String("mm"), Qt::CaseInsensitive) == 0)
        return 1000;
    return 1;
}

// Every failure falls back to 1 (metres), so only `unreadable` tells a refused file from an absent
// one or one without the setting.
int ReadUnitsFromIni(const QString& folder, QString* unreadable)
{
    if (unreadable)
        unreadable->clear();
    const QString file = QDir(folder).filePath(QStringLiteral("DEFAUT.INI"));
    const platform::TPathLook look = platform::LookAtPath(file);
    if (look.kind == platform::TPathKind::Missing && !look.IsLink())
        return 1;
    QByteArray bytes;
    QString why;
    if (!platform::ReadRegularFile(file, kLayoutTextMaxBytes, &bytes, &why)) {
        if (unreadable)
            *unreadable = QStringLiteral("DEFAUT.INI : %1").arg(why);
        return 1;
    }
    if (const QString why = NotSingleByteText(bytes, QStringLiteral("DEFAUT.INI")); !why.isEmpty()) {
        if (unreadable)
            *unreadable = why;
        return 1;
    }
    // A plain INI reader: QSettings would take the single-byte file for UTF-8.
    bool inSection = false;
    for (const QString& raw : SplitTextLines(bytes)) {
        const QString line = raw.trimmed();
        // Any other section heading ends the wanted one, so the same key elsewhere is ignored.
        if (line.startsWith(QLatin1Char('['))) {
            inSection = line.compare(QLatin1String("[Unite_choisie]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (inSection && eq > 0 &&
            line.left(eq).trimmed().compare(QLatin1String("Valeur_unite"), Qt::CaseInsensitive) == 0)
            return LayoutUnitFactor(line.mid(eq + 1));
    }
    return 1;
}

// With the default rounding mode halves go to the even number: 250 with factor 100 is 2.5 and
// gives 2, 350 gives 4. The clamp comes before the cast because converting an out-of-range double
// to int16_t is undefined.
int16_t LayoutLength(double value, int factor)
{
    const double m = std::nearbyint(value / (factor > 0 ? factor : 1));
    return int16_t(std::clamp(m, -32768.0, 32767.0));
}

// Each row gets one field per width, those past the end of a short line being empty: with widths
// 25 and 50, a line of 30 characters fills the second field with its last 5. An empty file
// succeeds with no rows.
bool ReadFixedWidthFile(const QString& file, const std::vector<int>& widths, TLayoutGrid& grid)
{
    grid.Clear();
    QByteArray bytes;
    if (!platform::ReadRegularFile(file, kLayoutTextMaxBytes, &bytes, nullptr))
        return false;
    for (const QString& raw : SplitTextLines(bytes)) {
        const QString line = raw.left(255);
        QStringList fields;
        int pos = 0;
        for (int w : widths) {
            fields << (pos < line.size() ? line.mid(pos, w).trimmed() : QString());
            pos += w;
        }
        grid.AddRow(fields);
    }
    return true;
}

// Column widths in file order, 166 characters in all, within the 255 that ReadFixedWidthFile keeps
// of a line.
const std::vector<int>& SpacLineWidths()
{
    static const std::vector<int> w{25, 50, 25, 4, 25, 2, 25, 4, 4, 1, 1};
    return w;
}

const std::vector<int>& SpacUseWidths()
{
    static const std::vector<int> w{25, 50, 25, 2, 12, 2, 4};
    return w;
}

// Replaces one for one every character above 'z', accented letters as well as braces: "Bât"
// becomes "B_t".
QString UnpackFolderName(const QString& baseName)
{
    QString out = baseName;
    for (QChar& c : out)
        if (c.unicode() > u'z')
            c = QLatin1Char('_');
    return out;
}

// Whatever was open before is closed first, even if the new archive then fails; after a failure
// the object is empty.
bool TLayoutArchive::Open(const QString& archive, QString* error)
{
    Close();
    FTemp = std::make_unique<QTemporaryDir>();
    if (!FTemp->isValid()) {
        if (error)
            *error = FTemp->errorString();
        FTemp.reset();
        return false;
    }
    FFolder = QDir(FTemp->path()).filePath(UnpackFolderName(QFileInfo(archive).completeBaseName()));
    QDir().mkpath(FFolder);
    const platform::TZipResult r = platform::ExtractArchiveToFolder(archive, FFolder);
    if (!r.ok) {
        if (error)
            *error = r.error;
        Close();
        return false;
    }
    FFiles = r.names;
    return true;
}

// The first match in the order of the extracted names, as a full path, or an empty string. The
// test is on the end of the name, so `ext` needs its dot to match an extension only.
QString TLayoutArchive::FirstFileWithExtension(const QString& ext) const
{
    for (const QString& name : FFiles)
        if (name.endsWith(ext, Qt::CaseInsensitive))
            return QDir(FFolder).filePath(name);
    return {};
}

void TLayoutArchive::Close()
{
    FTemp.reset(); // removes the folder and all it holds
    FFolder.clear();
    FFiles.clear();
}

} // namespace fer
