/*
 * Gathers the rows of a system information display: catalogue files, program files, printers,
 * system and memory. For the catalogues, WriteRefBase records the name and checksum of each file
 * in a folder, ReadRefBase loads that list for a matching version, FindCatalogueFiles scans the
 * folder as it is now, and CatalogueRows compares the two. Writer and reader share one fixed
 * binary layout, and writer and scanner use the same 16-bit checksum, so each pair must change
 * together. A row's value holds its columns separated by tabs.
 */
#include "mainwindow/sys_infos.h"

#include "catalogues/catalogue_header.h"
#include "helpers/file_helpers.h"
#include "helpers/program_identity.h"
#include "platform/files/open_file.h"
#include "platform/rtl/date_time.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QNetworkInterface>
#include <QPrinterInfo>
#include <QRegularExpression>
#include "platform/files/save_file.h"
#include <QSet>
#include <QSysInfo>
#include <QThread>
#include <cmath>

namespace fer {

namespace {

// The header is a version of 10 two-byte units, hence 20 bytes. An entry is a name of 26 units and
// a two-byte checksum, hence 26 * 2 + 2 = 54. These sizes must follow the widths passed to
// wideField and readWide.
constexpr int kHeaderBytes = 20;
constexpr int kEntryBytes = 54;
const QString kRefBaseName = QStringLiteral("PraveloDB.inf");

// Writes the text as 16-bit units, low byte first, cut to `units` and padded with zeros. "AB" in
// 10 units gives 41 00 42 00 in hexadecimal and then 16 zero bytes.
QByteArray wideField(const QString& text, int units)
{
    QByteArray bytes(units * 2, '\0');
    const QString cut = text.left(units);
    for (int i = 0; i < cut.size(); ++i) {
        const char16_t u = cut.at(i).unicode();
        bytes[2 * i] = char(u & 0xFF);
        bytes[2 * i + 1] = char(u >> 8);
    }
    return bytes;
}

// Stops at the first zero unit or after `units`, so a name that fills its field needs no
// terminator. The casts to uint8_t keep bytes above 127 from being sign-extended where char is
// signed.
QString readWide(const char* data, int units)
{
    QString s;
    for (int i = 0; i < units; ++i) {
        const char16_t u = char16_t(uint8_t(data[2 * i]) | (uint8_t(data[2 * i + 1]) << 8));
        if (u == 0)
            break;
        s += QChar(u);
    }
    return s;
}

QDate fromDelphiDate(double d)
{
    return platform::DateTimeToQDate(d);
}

TSysInfoRow valueRow(const QString& caption, const QString& value)
{
    TSysInfoRow row;
    row.caption = caption;
    row.value = value;
    return row;
}

bool hasCatalogueHeader(const QString& name)
{
    static const QStringList exts{QStringLiteral("dug"), QStringLiteral("dmi"), QStringLiteral("dmt"),
                                  QStringLiteral("dst"), QStringLiteral("itr"), QStringLiteral("fsb"),
                                  QStringLiteral("kan"), QStringLiteral("dmd")};
    return exts.contains(QFileInfo(name).suffix().toLower());
}

} // namespace

QString VersionOfRefBase(const QString& fileVersion)
{
    return TruncVersion(fileVersion, 3);
}

// `entries` is emptied before the file is opened, so a failed read never leaves an earlier list
// behind. `cut` may be null.
TRefBaseRead ReadRefBase(const QString& file, const QString& version, std::vector<TRefBaseEntry>& entries, bool* cut)
{
    entries.clear();
    if (cut)
        *cut = false;
    QFile f(file);
    if (!platform::OpenFile(f, QIODevice::ReadOnly))
        return TRefBaseRead::Missing;
    const QByteArray header = f.read(kHeaderBytes);
    // A file too short for the header is reported as another version, not as missing.
    if (header.size() < kHeaderBytes || readWide(header.constData(), 10).compare(version, Qt::CaseInsensitive) != 0)
        return TRefBaseRead::OtherVersion;
    while (true) {
        const QByteArray entry = f.read(kEntryBytes);
        // An incomplete entry at the end is dropped and ends the list.
        if (entry.size() < kEntryBytes)
            break;
        // Tested after a further whole entry has been read, so a file with exactly the maximum
        // number of entries is not reported as cut.
        if (int(entries.size()) == kRefBaseMaxEntries) {
            if (cut)
                *cut = true;
            break;
        }
        TRefBaseEntry e;
        e.name = readWide(entry.constData(), 26);
        // The checksum follows the 52 bytes of the name, low byte first: the bytes 34 and 12 in
        // hexadecimal give 0x1234.
        e.crc = uint16_t(uint8_t(entry[52]) | (uint8_t(entry[53]) << 8));
        entries.push_back(e);
    }
    return TRefBaseRead::Ok;
}

bool WriteRefBase(const QString& file, const QString& version, const QString& folder)
{
    platform::TSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(wideField(version, 10));
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& info : files) {
        // The list is not recorded in itself. FindCatalogueFiles skips the same name, otherwise
        // the list would show up as an extra file.
        if (info.fileName().compare(kRefBaseName, Qt::CaseInsensitive) == 0)
            continue;
        QByteArray entry = wideField(info.fileName(), 26);
        // Only the low 16 bits are kept, as in FindCatalogueFiles, so that equal files compare
        // equal.
        const uint16_t crc = uint16_t(FileXorChecksum(info.absoluteFilePath()));
        entry.append(char(crc & 0xFF)).append(char(crc >> 8));
        out.write(entry);
    }
    return out.commit();
}

std::vector<TFoundCatalogueFile> FindCatalogueFiles(const QString& folder)
{
    std::vector<TFoundCatalogueFile> found;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& info : files) {
        if (info.fileName().compare(kRefBaseName, Qt::CaseInsensitive) == 0)
            continue;
        TFoundCatalogueFile f;
        f.name = info.fileName().left(25);
        f.crc = uint16_t(FileXorChecksum(info.absoluteFilePath()));
        f.fileDate = info.lastModified().date();
        if (hasCatalogueHeader(f.name)) {
            QFile file(info.absoluteFilePath());
            TEnTeteDis header;
            // The update date is taken only when the file opens, its header can be read and it is
            // not a user's file. In the other cases the file is still listed, with its own date.
            if (platform::OpenFile(file, QIODevice::ReadOnly) && ReadEnTeteDis(file.read(kEnTeteDisSize), header) &&
                !IsUserFile(info.fileName(), QString::fromLatin1(header.CodeConstrTKR),
                            QString::fromLatin1(header.Fabricant))) {
                f.updateDate = fromDelphiDate(header.MaJ);
                f.hasUpdateDate = true;
            }
        }
        found.push_back(f);
    }
    return found;
}

// Matches the two lists by name without regard to letter case. The reference entries come first in
// their order, as missing, different or identical, followed by the files found that the reference
// does not name.
std::vector<TSysInfoRow> CatalogueRows(const std::vector<TRefBaseEntry>& reference,
                                       const std::vector<TFoundCatalogueFile>& found)
{
    std::vector<TSysInfoRow> rows;
    rows.push_back({QStringLiteral("Elément"), QStringLiteral("Etat\tMise à jour\tDate du fichier"), {}, false, true});
    // Holds pointers into `found`, which must not change while the rows are built. If two names
    // differ only in letter case, the later one is kept.
    QHash<QString, const TFoundCatalogueFile*> byName;
    for (const TFoundCatalogueFile& f : found)
        byName.insert(f.name.toLower(), &f);
    QSet<QString> listed;
    const auto dates = [](const TFoundCatalogueFile& f) {
        // A missing update date still leaves its tab, so the file date stays in the third column
        // under the header row's titles.
        return QLatin1Char('\t') + (f.hasUpdateDate ? f.updateDate.toString(QStringLiteral("dd/MM/yyyy")) : QString()) +
               QLatin1Char('\t') + f.fileDate.toString(QStringLiteral("dd/MM/yyyy"));
    };
    for (const TRefBaseEntry& e : reference) {
        listed.insert(e.name.toLower());
        const TFoundCatalogueFile* f = byName.value(e.name.toLower());
        TSysInfoRow row;
        row.caption = e.name;
        if (!f) {
            // There is no file to take dates from, so only the state is shown.
            row.value = kRefBaseStates.at(1);
            row.image = 0;
        } else if (f->crc != e.crc) {
            row.value = kRefBaseStates.at(2) + dates(*f);
            row.image = 0;
        } else {
            row.value = kRefBaseStates.at(0) + dates(*f);
            row.image = 1;
        }
        rows.push_back(row);
    }
    for (const TFoundCatalogueFile& f : found) {
        if (listed.contains(f.name.toLower()))
            continue;
        rows.push_back({f.name, kRefBaseStates.at(3) + dates(f), {}, false, false, false, 2});
    }
    return rows;
}

// Builds the rows in one pass and marks the red ones in a second, because the version to compare
// with is only known once the rows exist. That version is the first non-empty one among the rows
// captioned `appName`, usually found early since program files are listed before the others.
std::vector<TSysInfoRow> ProgramFileRows(const QString& programFolder, const QString& appName, bool showDates,
                                         const std::vector<std::pair<QString, QString>>& utilities)
{
    std::vector<TSysInfoRow> rows;
    rows.push_back({QStringLiteral("Fichier"), QStringLiteral("Version"), {}, false, true});
    rows.push_back({QStringLiteral("Ferlan BT"), {}, {}, true});
    static const QStringList excluded{QStringLiteral("zip"), QStringLiteral("dsk"), QStringLiteral("dpr"),
                                      QStringLiteral("cfg"), QStringLiteral("dof"), QStringLiteral("drc"),
                                      QStringLiteral("map"), QStringLiteral("exe"), QStringLiteral("res"),
                                      QStringLiteral("dcu"), QStringLiteral("ddp"), QStringLiteral("pas"),
                                      QStringLiteral("bak"), QStringLiteral("bpg"), QStringLiteral("inc"),
                                      QStringLiteral("ico"), QStringLiteral("lnk")};
    QString appVersion;
    const auto fileRow = [&](const QFileInfo& info, const QString& caption, const QString& hint) {
        const QString version = GetFileVersionInfoStr(info.absoluteFilePath(), vkFileVersion);
        TSysInfoRow row{caption, version, hint};
        // A file without a version gets its date even when dates are not asked for, so that its
        // row still tells something.
        if (showDates || version.isEmpty())
            row.value += QLatin1Char('\t') + info.lastModified().date().toString(QStringLiteral("dd/MM/yyyy"));
        if (caption.compare(appName, Qt::CaseInsensitive) == 0) {
            row.bold = true;
            if (appVersion.isEmpty())
                appVersion = version;
        }
        rows.push_back(row);
    };
    const QFileInfoList files =
        QDir(programFolder).entryInfoList({QStringLiteral("Pravelo*")}, QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    // The program itself first, then the files named like it.
    for (const QFileInfo& info : files)
        if (info.suffix().isEmpty() || info.suffix().compare(QLatin1String("exe"), Qt::CaseInsensitive) == 0)
            fileRow(info, info.fileName(), {});
    for (const QFileInfo& info : files) {
        // Files without a suffix and "exe" files were listed by the loop above; leaving them out
        // here keeps them from appearing twice.
        if (info.suffix().isEmpty() || excluded.contains(info.suffix().toLower()) || info.fileName().contains(QLatin1String(".~")))
            continue;
        fileRow(info, info.fileName(), {});
    }
    rows.push_back({QStringLiteral("Utilitaires"), {}, {}, true});
    for (const auto& [caption, program] : utilities)
        if (!program.isEmpty())
            fileRow(QFileInfo(program), caption, QStringLiteral("-%1-").arg(QFileInfo(program).fileName()));
    // A file of the program's name in another version than the running one is red.
    for (TSysInfoRow& row : rows) {
        if (row.category || row.caption.compare(appName, Qt::CaseInsensitive) != 0)
            continue;
        // Only the text before the first tab is the version, as a date may follow it. With
        // appVersion "7.1.0", a row whose value starts with "7.0.2" and a tab turns red, while a
        // row without a version does not.
        const QString part = row.value.section(QLatin1Char('\t'), 0, 0).trimmed();
        row.red = !part.isEmpty() && part.compare(appVersion, Qt::CaseInsensitive) != 0;
    }
    return rows;
}

// The default printer comes first with image 1, or "PDF" when there is none. It is then skipped in
// the list of available printers, so it appears once.
std::vector<TSysInfoRow> PrinterRows()
{
    std::vector<TSysInfoRow> rows;
    const QString current = QPrinterInfo::defaultPrinterName();
    rows.push_back({current.isEmpty() ? QStringLiteral("PDF") : current, {}, {}, false, false, false, 1});
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        if (name != current)
            rows.push_back({name, {}, {}, false, false, false, 0});
    return rows;
}

std::vector<TSysInfoRow> SystemRows()
{
    std::vector<TSysInfoRow> rows;
    rows.push_back(valueRow(QStringLiteral("Processeur"), QStringLiteral("%1 x %2")
                                                             .arg(QThread::idealThreadCount())
                                                             .arg(QSysInfo::currentCpuArchitecture())));
    rows.push_back(valueRow(QStringLiteral("Système d'exploitation"), QSysInfo::prettyProductName()));
    // Takes the first IPv4 address that is not a loopback one; without any, the row stays with an
    // empty value.
    QString address;
    for (const QHostAddress& a : QNetworkInterface::allAddresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) {
            address = a.toString();
            break;
        }
    rows.push_back(valueRow(QStringLiteral("Adresse IP"), address));
    rows.push_back(valueRow(QStringLiteral("Nom système"), QSysInfo::machineHostName()));
    rows.push_back(valueRow(QStringLiteral("Répertoire temporaire"), QDir::toNativeSeparators(QDir::tempPath())));
    return rows;
}

// Expects text in the form of Linux's /proc/meminfo, one "Name: number kB" a line. "MemTotal:
// 8192000 kB" gives 8192000 / 1024, shown as "8000 Mo"; a name that is not found gives "0 Mo".
std::vector<TSysInfoRow> MemoryRows(const QString& meminfo)
{
    const auto kb = [&meminfo](const char* key) -> qint64 {
        // The multiline option lets ^ match at the start of each line; without it only the first
        // line of the text could be found.
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("^%1:\\s*(\\d+)\\s*kB").arg(QLatin1String(key)),
                               QRegularExpression::MultilineOption)
                .match(meminfo);
        return m.hasMatch() ? m.captured(1).toLongLong() : 0;
    };
    const auto mo = [](qint64 kilobytes) { return QStringLiteral("%1 Mo").arg(std::llround(kilobytes / 1024.0)); };
    return {valueRow(QStringLiteral("Mémoire physique totale"), mo(kb("MemTotal"))),
            valueRow(QStringLiteral("Mémoire physique disponible"), mo(kb("MemAvailable")))};
}

} // namespace fer
