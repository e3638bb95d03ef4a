/*
 * Reads and writes the protection tables as raw 6-byte records and classifies the blocks of three
 * codes found in them or in a line. Reading goes through a cache per absolute path, refreshed when
 * size or date differ. The block tests are pure functions, but they do not share one numbering:
 * some expect 1-based codes, others codes one lower, so a caller must convert a block before
 * switching between them.
 */
#include "symbols/protection_tables.h"

#include "helpers/fer_exceptions.h"
#include "platform/files/open_file.h"
#include "symbols/diagram_log.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <cstring>

namespace fer {

namespace {

struct TCachedTable {
    // No file has size -1, so a new entry cannot match and is read. After a failed open the entry
    // is unchanged, and the next call tries again.
    qint64 size = -1;
    QDateTime modified;
    std::vector<TRProt> records;
};

} // namespace

std::vector<TRProt> ReadProtectionTable(const QString& fileName)
{
    static QHash<QString, TCachedTable> cache;
    static QSet<QString> reported;
    const QFileInfo info(fileName);
    if (!info.isFile()) {
        // The start-up check asks for both tables; without one, no block is known (said once).
        if (!reported.contains(fileName)) {
            reported.insert(fileName);
            qCWarning(lcDiagrams).noquote() << QStringLiteral("Le fichier %1 est introuvable").arg(fileName);
        }
        return {};
    }
    TCachedTable& entry = cache[info.absoluteFilePath()];
    if (entry.size == info.size() && entry.modified == info.lastModified())
        return entry.records;
    QFile f(fileName);
    if (!platform::OpenFile(f, QIODevice::ReadOnly))
        throw EFerFile(QStringLiteral("Le fichier %1 ne peut être lu").arg(fileName));
    const QByteArray bytes = f.readAll();
    // The division drops an incomplete last record: 20 bytes give 3 records and 2 ignored bytes.
    std::vector<TRProt> records(size_t(bytes.size()) / sizeof(TRProt));
    // An empty vector may return a null pointer, which memcpy must not receive even for zero
    // bytes.
    if (!records.empty())
        std::memcpy(records.data(), bytes.constData(), records.size() * sizeof(TRProt));
    entry.size = info.size();
    entry.modified = info.lastModified();
    entry.records = records;
    return records;
}

bool WriteProtectionTable(const QString& fileName, const std::vector<TRProt>& records)
{
    QFile f(fileName);
    if (!platform::OpenFile(f, QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A short write counts as failure, but the former content is already gone, since opening
    // truncates the file.
    const qint64 n = qint64(records.size() * sizeof(TRProt));
    return f.write(reinterpret_cast<const char*>(records.data()), n) == n;
}

uint8_t NormaliseProtBase(uint8_t protBase)
{
    switch (protBase) {
    case 17:
        return 1;
    case 18:
        return 16;
    case 19:
    case 20:
        return 7;
    default:
        return protBase;
    }
}

uint8_t NormaliseProtUC(uint8_t protUC)
{
    if (protUC >= 2 && protUC <= 5)
        return 2;
    if (protUC > 5)
        return 1;
    return protUC;
}

uint8_t FirstBasicDevice(TProt3 block)
{
    // The position counts from 1 so that 0 can mean none; callers subtract 1 before indexing.
    for (int i = 0; i < 3; ++i)
        if (block[i] >= 2 && block[i] <= kNbProtBasic + 1)
            return uint8_t(i + 1);
    return 0;
}

uint8_t CountProt3Code19(TProt3 block)
{
    // In a 0-based block the contactor has code 19; HasProtectiveDevice leaves out the same device
    // as 20, because its codes are 1-based.
    uint8_t n = 0;
    for (int i = 0; i < 3; ++i)
        n += block[i] == 19;
    return n;
}

uint8_t CountProt3InRange(TProt3 block)
{
    uint8_t n = 0;
    for (int i = 0; i < 3; ++i)
        n += block[i] > kNbProtBasic && block[i] <= kNbProtBasic + kNbAccessoires;
    return n;
}

bool HasProtectiveDevice(TProt3 block)
{
    for (int i = 0; i < 3; ++i)
        if (block[i] >= 2 && block[i] <= 22 && block[i] != 20)
            return true;
    return false;
}

uint8_t FirstAccessory(TProt3 block)
{
    for (int i = 0; i < 3; ++i)
        if (block[i] >= 23 && block[i] <= 37)
            return uint8_t(i + 1);
    return 0;
}

bool TwoProtectiveDevices(TProt3 block)
{
    int n = 0;
    for (int i = 0; i < 3; ++i)
        n += (block[i] >= 2 && block[i] <= 19) || (block[i] >= 21 && block[i] <= 22);
    return n >= 2;
}

bool RepeatedDevice(TProt3 block)
{
    // Codes 0 and 1 hold no device and may repeat freely.
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j)
            if (block[i] > 1 && block[i] == block[j])
                return true;
    return false;
}

bool TwoSwitchingDevices(TProt3 block, bool firstEntryOption)
{
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        const int code = block[i];
        if (code < 2)
            continue;
        // Turns a device code back into its kind: 20 gives 19, the contactor, while 40 gives 22
        // and 53 gives 35, the ends of the control range.
        const int kind = code <= 22 ? code - 1 : code - 18;
        if (kind == 19 && firstEntryOption && i == 0)
            continue;
        n += kind == 19 || (kind >= 22 && kind <= 35);
    }
    return n >= 2;
}

uint8_t CountBasicDevices(TProt3 block)
{
    uint8_t n = 0;
    for (int i = 0; i < 3; ++i)
        n += block[i] >= 2 && block[i] <= 22;
    return n;
}

uint8_t CountEntries22To37(TProt3 block)
{
    uint8_t n = 0;
    for (int i = 0; i < 3; ++i)
        n += block[i] >= 22 && block[i] <= 37;
    return n;
}

uint8_t CountEntries2To21Or38Up(TProt3 block)
{
    uint8_t n = 0;
    for (int i = 0; i < 3; ++i)
        n += (block[i] >= 2 && block[i] <= 21) || block[i] > 37;
    return n;
}

} // namespace fer
