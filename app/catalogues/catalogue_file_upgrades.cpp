#include "catalogues/catalogue_file_upgrades.h"

#include "catalogues/catalogue_header.h"
#include "platform/files/open_file.h"
#include "platform/rtl/date_time.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <functional>
#include <optional>

namespace fer {

namespace {

QString ExtOf(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix;
}

bool ReadAll(const QString& path, QByteArray& bytes, QString& error)
{
    QFile file(path);
    if (!platform::OpenFile(file, QIODevice::ReadOnly)) {
        error = QStringLiteral("Impossible d'ouvrir le fichier \"%1\" : %2").arg(path, file.errorString());
        return false;
    }
    bytes = file.readAll();
    return true;
}

TUpgradeOutcome Failed(const QString& error)
{
    return {TUpgradeResult::Failed, error};
}

// The content of an existing file; an outcome when there is nothing to
// upgrade (no file) or it cannot be read.
std::optional<TUpgradeOutcome> ReadExisting(const QString& path, QByteArray& bytes)
{
    if (!QFileInfo::exists(path))
        return TUpgradeOutcome{};
    QString error;
    if (!ReadAll(path, bytes, error))
        return Failed(error);
    return std::nullopt;
}

TUpgradeOutcome Written(const QString& path, const QString& tempExt, const QByteArray& bytes)
{
    QString error;
    if (!WriteBesideAndRename(path, tempExt, bytes, error))
        return Failed(error);
    return {TUpgradeResult::Upgraded, QString()};
}

// A text of 15 characters (16 bytes at `at`) as one of 25 (26 bytes).
QByteArray Widened(const QByteArray& old, int at)
{
    QByteArray text(26, '\0');
    const int len = std::min<int>(std::uint8_t(old[at]), 15);
    text[0] = char(len);
    for (int i = 0; i < len; ++i)
        text[1 + i] = old[at + 1 + i];
    return text;
}

// A layout older than the upgrades know: the file stays as it is.
TUpgradeOutcome TooOld(const QString& path, int version)
{
    return Failed(QStringLiteral("Le fichier \"%1\" est d'un format trop ancien (version %2) : il n'est pas converti")
                      .arg(QFileInfo(path).fileName())
                      .arg(version));
}

// The record size read in a file of `version`; 0 when that layout is not known.
using TOldSize = std::function<int(int version, int current)>;
// One old record to the current layout.
using TConvert = std::function<QByteArray(const QByteArray& old)>;

// The upgrade of a header kind: a file of this program's signature whose
// version is not the kind's current one gets the current header (update
// date now) and every whole old record converted; written beside and renamed
// over, the original left as it was on any failure.
TUpgradeOutcome UpgradeHeaderKind(const QString& path, const QString& tempExt, int currentSize, const TOldSize& oldSize,
                                  const TConvert& convert)
{
    QByteArray bytes;
    if (std::optional<TUpgradeOutcome> done = ReadExisting(path, bytes))
        return *done;
    TEnTeteDis header;
    if (!ReadEnTeteDis(bytes.left(kEnTeteDisSize), header) || header.Signature != kIdFicBaseSignature)
        return {};
    const std::uint8_t current = NumVersionDe(ExtOf(path));
    if (header.Version == current)
        return {};
    const int size = oldSize(header.Version, current);
    if (size <= 0)
        return TooOld(path, header.Version);
    header.MaJ = platform::Now();
    header.Version = current;
    QByteArray out = WriteEnTeteDis(header);
    for (qsizetype at = kEnTeteDisSize; at + size <= bytes.size(); at += size) {
        QByteArray record = convert(bytes.mid(at, size));
        record.resize(currentSize, '\0');
        out += record;
    }
    return Written(path, tempExt, out);
}

} // namespace

bool WriteBesideAndRename(const QString& path, const QString& tempExt, const QByteArray& bytes, QString& error)
{
    const QFileInfo info(path);
    const QString temp = info.path() + QLatin1Char('/') + info.completeBaseName() + tempExt;
    {
        QFile out(temp);
        if (!platform::OpenFile(out, QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size() || !out.flush()) {
            error = QStringLiteral("Impossible d'écrire le fichier \"%1\" : %2").arg(temp, out.errorString());
            out.close();
            QFile::remove(temp);
            return false;
        }
    }
    // The rename replaces the old file in one step: it is there, old or new.
    if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData()) != 0) {
        error = QStringLiteral("Impossible de remplacer le fichier \"%1\" : %2")
                    .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        QFile::remove(temp);
        return false;
    }
    return true;
}

TUpgradeOutcome UpgradeGenFile(const QString& path)
{
    // X'' = X'd.
    return UpgradeHeaderKind(
        path, QStringLiteral(".~gen"), 8, [](int, int) { return 6; },
        [](const QByteArray& old) { return old + old.mid(2, 2); });
}

TUpgradeOutcome UpgradeFuseFile(const QString& path)
{
    const QString ext = ExtOf(path);
    if (ext == QStringLiteral(".fsa") || ext == QStringLiteral(".far")) {
        // aM: 117 bytes two versions back, else 133.
        return UpgradeHeaderKind(
            path, QStringLiteral(".~fus"), 153, [](int v, int current) { return v + 2 == current ? 117 : 133; },
            [](const QByteArray& old) {
                const bool short_ = old.size() == 117;
                QByteArray r = Widened(old, 0) + Widened(old, 16) + old.mid(32, 13); // Calibre, PU, TU, IsInParal
                // The six capacities of the shortest records fill the first six columns.
                r += short_ ? old.mid(45, 48) + QByteArray(16, '\0') : old.mid(45, 64);
                const int tail = short_ ? 93 : 109;
                r += old.mid(tail, 4) + old.mid(tail + 4, 1) + old.mid(tail + 5, 19);
                return r;
            });
    }
    // gG: 177 bytes two versions back, else 193 (16 more bytes, dropped).
    return UpgradeHeaderKind(
        path, QStringLiteral(".~fus"), 207, [](int v, int current) { return v + 2 == current ? 177 : 193; },
        [](const QByteArray& old) {
            const int tail = old.size() == 177 ? 153 : 169;
            QByteArray r = Widened(old, 0) + Widened(old, 16) + old.mid(32, 16) // Calibre, I2
                           + Widened(old, 48)                                   // the curve's name
                           + old.mid(64, 4)                                     // PU, TU
                           + old.mid(68, 36) + old.mid(104, 1) + old.mid(105, 48);
            r += old.mid(tail, 4) + old.mid(tail + 4, 1) + old.mid(tail + 5, 19);
            return r;
        });
}

TUpgradeOutcome UpgradeDisFile(const QString& path)
{
    // One version back: 675-byte records, whose 628 first bytes keep their
    // places; the earth-fault breaking capacities, their coordination number
    // and the processing number are new (zero); the 46-character text of the
    // end stays at the end.
    return UpgradeHeaderKind(
        path, QStringLiteral(".~dis"), 769, [](int v, int current) { return v + 1 == current ? 675 : 0; },
        [](const QByteArray& old) { return old.left(628) + QByteArray(94, '\0') + old.mid(628, 47); });
}

TUpgradeOutcome UpgradeKanFile(const QString& path)
{
    return UpgradeHeaderKind(
        path, QStringLiteral(".~can"), 218, [](int v, int current) { return v < current - 1 ? 188 : 198; },
        [](const QByteArray& old) {
            // The 6-character text stood at 181 in the oldest records, at 191 after.
            const int text = old.size() == 188 ? 181 : 191;
            QByteArray r = old.left(171);
            const auto put = [&r](float value) {
                char b[4];
                qToLittleEndian<float>(value, b);
                r += QByteArray(b, 4);
            };
            put(1.0f);   // T1
            put(255.0f); // ICW1
            put(0.1f);   // T2
            put(255.0f); // ICW2
            r += QByteArray(4, '\1'); // TN-C, TN-S, TT and IT allowed
            r += old.mid(text, 7);
            return r;
        });
}

TUpgradeOutcome UpgradeDthFile(const QString& path)
{
    // The relays' records of 15-character names (51 bytes); the 45-byte
    // layout of the oldest files is not known here.
    return UpgradeHeaderKind(
        path, QStringLiteral(".~dth"), 71, [](int v, int current) { return v + 2 == current ? 0 : 51; },
        [](const QByteArray& old) {
            return old.left(7) + Widened(old, 7) + Widened(old, 23) + old.mid(39, 12);
        });
}

TUpgradeOutcome UpgradeaMtFile(const QString& path)
{
    // The fuse-and-relay records of 15-character texts (66 bytes); the
    // 57-byte layout of the oldest files is not known here.
    return UpgradeHeaderKind(
        path, QStringLiteral(".~amt"), 96, [](int v, int current) { return v + 2 == current ? 0 : 66; },
        [](const QByteArray& old) {
            return old.left(6) + Widened(old, 6) + Widened(old, 22) + Widened(old, 38) + old.mid(54, 12);
        });
}

TUpgradeOutcome UpgradeInterFile(const QString& path)
{
    QByteArray bytes;
    if (std::optional<TUpgradeOutcome> done = ReadExisting(path, bytes))
        return *done;
    TEnTeteDis header;
    if (!ReadEnTeteDis(bytes.left(kEnTeteDisSize), header))
        return {};
    const qsizetype body = bytes.size() - kEnTeteDisSize;
    if (body % 327 == 0) {
        // Only the header is brought to version 4.
        if (header.Version >= 4)
            return {};
        header.Version = 4;
        header.MaJ = platform::Now();
        return Written(path, QStringLiteral(".~itr"), WriteEnTeteDis(header) + bytes.mid(kEnTeteDisSize));
    }
    if (header.Version > 3)
        return {};
    if (header.Version != 3)
        return TooOld(path, header.Version);
    header.Version = 4;
    header.MaJ = platform::Now();
    QByteArray out = WriteEnTeteDis(header);
    // Version 3: the four references widened, every block after moved by 40 bytes.
    for (qsizetype at = kEnTeteDisSize; at + 383 <= bytes.size(); at += 383) {
        const QByteArray old = bytes.mid(at, 383);
        out += Widened(old, 0) + Widened(old, 16) + Widened(old, 32) + Widened(old, 48) + old.mid(64);
    }
    return Written(path, QStringLiteral(".~itr"), out);
}

TUpgradeOutcome UpgradeNormeFile(const QString& path)
{
    QByteArray bytes;
    if (std::optional<TUpgradeOutcome> done = ReadExisting(path, bytes))
        return *done;
    const qsizetype size = bytes.size();
    if (size % 367 == 0)
        return {};
    QByteArray out;
    if (size % 342 == 0) {
        out.reserve(size / 342 * 367);
        for (qsizetype at = 0; at < size; at += 342)
            out += bytes.mid(at, 342) + QByteArray(367 - 342, '\0');
        return Written(path, QStringLiteral(".~nrm"), out);
    }
    if (size % 277 != 0)
        return Failed(QStringLiteral("Fichier \"Normes\" non reconnu ou incompatible"));
    // The flags after the active one are new: the loaded neutral's factor is
    // 0.84 and the overload rule of NF C 15-100 applies; the rest is off.
    for (qsizetype at = 0; at < size; at += 277) {
        QByteArray record = bytes.mid(at, 277) + QByteArray(367 - 277, '\0');
        char k[4];
        qToLittleEndian<float>(0.84f, k);
        std::copy(k, k + 4, record.begin() + 279);
        record[283] = 1;
        out += record;
    }
    return Written(path, QStringLiteral(".~nrm"), out);
}

TUpgradeOutcome UpgradePoseFile(const QString& path)
{
    QByteArray bytes;
    if (std::optional<TUpgradeOutcome> done = ReadExisting(path, bytes))
        return *done;
    if (bytes.size() % 93 == 0)
        return {};
    QByteArray out;
    for (qsizetype at = 0; at + 89 <= bytes.size(); at += 89)
        out += bytes.mid(at, 85) + QByteArray(4, '\0') + bytes.mid(at + 85, 4);
    return Written(path, QStringLiteral(".~pse"), out);
}

TUpgradeOutcome RepairHeader(const QString& path)
{
    const QString ext = ExtOf(path);
    static const QStringList kinds{".tbl", ".ztr", ".zge", ".dth", ".g1t", ".amt", ".far", ".fgr", ".fgs"};
    if (!kinds.contains(ext))
        return {};
    QByteArray bytes;
    QString error;
    if (!ReadAll(path, bytes, error))
        return Failed(error);
    TEnTeteDis header;
    const int recordSize = GetRecordSizeOfFicExt(ext);
    const bool signed_ = ReadEnTeteDis(bytes.left(kEnTeteDisSize), header) && header.Signature == kIdFicBaseSignature;
    const qsizetype body = bytes.size() - kEnTeteDisSize;
    if (signed_ || recordSize <= 0 || (body >= 0 && body % recordSize == 0))
        return {};
    TEnTeteDis made;
    made.Titre = QFileInfo(path).fileName().toLatin1().left(60);
    made.DateCreation = platform::QDateTimeToDateTime(QFileInfo(path).lastModified());
    made.MaJ = platform::Now();
    made.Signature = kIdFicBaseSignature;
    made.Version = NumVersionDe(ext);
    return Written(path, QStringLiteral(".~") + ext.mid(1, 3), WriteEnTeteDis(made) + bytes);
}

bool ConvertOffered(int kind, int headerVersion, bool headerEditable)
{
    return headerEditable && (kind == 12 || kind == 19) && headerVersion < 2;
}

TUpgradeOutcome ConvertOldFile(const QString& path)
{
    QByteArray bytes;
    if (std::optional<TUpgradeOutcome> done = ReadExisting(path, bytes))
        return *done;
    TEnTeteDis header;
    if (!ReadEnTeteDis(bytes.left(kEnTeteDisSize), header))
        return Failed(QStringLiteral("Le fichier \"%1\" n'a pas d'en-tête lisible : il n'est pas converti")
                          .arg(QFileInfo(path).fileName()));
    if (header.Version == 4)
        return {};
    // The 190-byte records of the first switch files are not known here.
    return TooOld(path, header.Version);
}

TUpgradeOutcome UpgradeCatalogueFile(const QString& path)
{
    // A file not written yet has nothing to upgrade.
    if (!QFileInfo(path).isFile())
        return {};
    const QString ext = ExtOf(path);
    if (ext == QStringLiteral(".nrm"))
        return UpgradeNormeFile(path);
    if (ext == QStringLiteral(".pse"))
        return UpgradePoseFile(path);
    static const QStringList fuses{".fsb", ".fgr", ".fgs", ".fsa", ".far"};
    if (fuses.contains(ext))
        return UpgradeFuseFile(path);
    static const QStringList breakers{".dug", ".dmi", ".dmd", ".dmt", ".dst"};
    if (breakers.contains(ext))
        return UpgradeDisFile(path);
    if (ext == QStringLiteral(".kan") || ext == QStringLiteral(".kas"))
        return UpgradeKanFile(path);
    if (ext == QStringLiteral(".itr"))
        return UpgradeInterFile(path);
    // The second step's failure or change, else the first's outcome.
    const auto then = [](const TUpgradeOutcome& first, const TUpgradeOutcome& second) {
        return second.Result != TUpgradeResult::Unchanged ? second : first;
    };
    // The relay files are upgraded before their header is repaired.
    if (ext == QStringLiteral(".dth")) {
        const TUpgradeOutcome upgraded = UpgradeDthFile(path);
        if (upgraded.Result == TUpgradeResult::Failed)
            return upgraded;
        return then(upgraded, RepairHeader(path));
    }
    if (ext == QStringLiteral(".g1t") || ext == QStringLiteral(".amt")) {
        const TUpgradeOutcome upgraded = UpgradeaMtFile(path);
        if (upgraded.Result == TUpgradeResult::Failed)
            return upgraded;
        return then(upgraded, RepairHeader(path));
    }
    const TUpgradeOutcome repaired = RepairHeader(path);
    if (repaired.Result == TUpgradeResult::Failed)
        return repaired;
    if (ext == QStringLiteral(".zge")) {
        const TUpgradeOutcome upgraded = UpgradeGenFile(path);
        if (upgraded.Result != TUpgradeResult::Unchanged)
            return upgraded;
    }
    return repaired;
}

} // namespace fer
