#include "catalogues/catalogue_file_upgrades.h"

#include "catalogues/catalogue_header.h"
#include "platform/rtl/date_time.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <cerrno>
#include <cstdio>
#include <cstring>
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
    if (!file.open(QIODevice::ReadOnly)) {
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

platform::TDateTime DateTimeOf(const QDateTime& when)
{
    const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0));
    return double(epoch.msecsTo(when)) / 86400000.0;
}

} // namespace

bool WriteBesideAndRename(const QString& path, const QString& tempExt, const QByteArray& bytes, QString& error)
{
    const QFileInfo info(path);
    const QString temp = info.path() + QLatin1Char('/') + info.completeBaseName() + tempExt;
    {
        QFile out(temp);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size() || !out.flush()) {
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
    QByteArray bytes;
    if (std::optional<TUpgradeOutcome> done = ReadExisting(path, bytes))
        return *done;
    TEnTeteDis header;
    if (!ReadEnTeteDis(bytes.left(kEnTeteDisSize), header) || header.Signature != kIdFicBaseSignature)
        return {};
    const std::uint8_t current = NumVersionDe(QStringLiteral(".zge"));
    if (header.Version == current)
        return {};
    header.MaJ = platform::Now();
    header.Version = current;
    QByteArray out = WriteEnTeteDis(header);
    // A short last record is not a record.
    for (qsizetype at = kEnTeteDisSize; at + 6 <= bytes.size(); at += 6) {
        out += bytes.mid(at, 6);
        out += bytes.mid(at + 2, 2); // X'' = X'd
    }
    return Written(path, QStringLiteral(".~gen"), out);
}

TUpgradeOutcome UpgradeNormeFile(const QString& path)
{
    QByteArray bytes;
    if (std::optional<TUpgradeOutcome> done = ReadExisting(path, bytes))
        return *done;
    const qsizetype size = bytes.size();
    if (size % 367 == 0)
        return {};
    if (size % 342 != 0)
        return Failed(QStringLiteral("Fichier \"Normes\" non reconnu ou incompatible"));
    QByteArray out;
    out.reserve(size / 342 * 367);
    for (qsizetype at = 0; at < size; at += 342)
        out += bytes.mid(at, 342) + QByteArray(367 - 342, '\0');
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
    made.DateCreation = DateTimeOf(QFileInfo(path).lastModified());
    made.MaJ = platform::Now();
    made.Signature = kIdFicBaseSignature;
    made.Version = NumVersionDe(ext);
    return Written(path, QStringLiteral(".~") + ext.mid(1, 3), WriteEnTeteDis(made) + bytes);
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
