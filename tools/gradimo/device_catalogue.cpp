#include "device_catalogue.h"

#include "helpers/field_helpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace gradimo {

namespace {

constexpr qint64 kMaxTableBytes = 64 * 1024 * 1024;

template <typename T>
T readAt(const QByteArray& bytes, int offset)
{
    T value{};
    if (offset >= 0 && offset + int(sizeof(T)) <= bytes.size())
        std::memcpy(&value, bytes.constData() + offset, sizeof(T));
    return value;
}

// A short string of the header: a length byte, then up to `capacity` characters (cp1252).
QString shortAt(const QByteArray& bytes, int offset, int capacity)
{
    if (offset >= bytes.size())
        return QString();
    const int length = std::min(int(std::uint8_t(bytes.at(offset))), capacity);
    const QByteArray text = bytes.mid(offset + 1, length);
    QString out;
    out.reserve(text.size());
    for (char c : text)
        out += QChar(std::uint8_t(c)); // the header texts are plain Latin letters
    return out;
}

} // namespace

QString KindExtension(int kind)
{
    switch (kind) {
    case kMoulded:
    case kOpen: return QStringLiteral(".dug");
    case kModularC:
    case kModularB:
    case kModularD: return QStringLiteral(".dmi");
    case kMotor: return QStringLiteral(".dmt");
    case kNoThermal: return QStringLiteral(".dst");
    case kSwitch: return QStringLiteral(".itr");
    default: return QString();
    }
}

bool TechnologyFitsKind(int kind, int technology)
{
    switch (kind) {
    case kMoulded: return technology == 1;
    case kOpen: return technology == 7;
    case kModularC: return technology == 2;
    case kModularB: return technology == 3;
    case kModularD: return technology == 4;
    case kMotor:
    case kNoThermal: return true;
    default: return false;
    }
}

bool IsSubscriberCatalogue(const QString& file)
{
    return QFileInfo(file).completeBaseName().endsWith(QLatin1Char('a'));
}

QString CatalogueStem(const QString& file)
{
    QString stem = QFileInfo(file).completeBaseName();
    if (stem.endsWith(QLatin1Char('a')))
        stem.chop(1);
    return stem;
}

template <typename Record>
int ReadDeviceFile(const QString& file, QByteArray& header, std::vector<Record>& records, int maxRecords)
{
    header = QByteArray(kHeaderSize, '\0');
    records.clear();
    QFile f(file);
    if (file.isEmpty() || !f.open(QIODevice::ReadOnly))
        return 0;
    const qint64 size = f.size();
    if (size < kHeaderSize)
        return 0;
    // Refused by its count before anything is read past the header.
    const qint64 count = (size - kHeaderSize) / qint64(sizeof(Record));
    if (count > 65535 || count > maxRecords)
        return 0;
    const QByteArray head = f.read(kHeaderSize);
    if (head.size() != kHeaderSize)
        return 0;
    const QByteArray body = f.read(count * qint64(sizeof(Record)));
    if (body.size() != count * qint64(sizeof(Record)))
        return 0;
    header = head;
    records.resize(std::size_t(count));
    if (count > 0)
        std::memcpy(static_cast<void*>(records.data()), body.constData(), std::size_t(body.size()));
    return int(count);
}

template int ReadDeviceFile<fer::TTypDIS>(const QString&, QByteArray&, std::vector<fer::TTypDIS>&, int);
template int ReadDeviceFile<fer::TTypInter>(const QString&, QByteArray&, std::vector<fer::TTypInter>&, int);

bool ReadCatalogueHeader(const QString& file, QByteArray& header)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    header = f.read(kHeaderSize);
    return header.size() == kHeaderSize;
}

int ReadTableFile(const QString& file, int itemSize, QByteArray& stream)
{
    stream.clear();
    QFile f(file);
    if (file.isEmpty() || itemSize <= 0 || !f.open(QIODevice::ReadOnly) || f.size() > kMaxTableBytes)
        return 0;
    stream = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        stream.clear();
        return 0;
    }
    return int(stream.size() / itemSize);
}

bool FindTableItem(const QByteArray& stream, int itemSize, int upstream, int downstream, TTableItem& item)
{
    const int count = itemSize > 0 ? int(stream.size() / itemSize) : 0;
    for (int i = 0; i < count; ++i) {
        const int at = i * itemSize;
        const int up = readAt<std::int16_t>(stream, at);
        const int down = readAt<std::int16_t>(stream, at + 2);
        if (up != upstream || down != downstream)
            continue;
        item.upstream = up;
        item.downstream = down;
        item.value = readAt<double>(stream, at + 4);
        item.value2 = itemSize >= 20 ? readAt<double>(stream, at + 12) : 0.0;
        return true;
    }
    return false;
}

THeaderTexts ReadHeaderTexts(const QByteArray& header)
{
    THeaderTexts h;
    h.codeConstr = readAt<std::int16_t>(header, 0);
    h.formatType = readAt<std::int16_t>(header, 2);
    h.fabricant = shortAt(header, 4, 20);
    h.titre = shortAt(header, 25, 60);
    h.pays = shortAt(header, 86, 15);
    h.norme = shortAt(header, 102, 15);
    h.annee = shortAt(header, 118, 15);
    h.dateCreation = readAt<double>(header, 134);
    h.maj = readAt<double>(header, 142);
    return h;
}

QString CatalogueDisplayText(const THeaderTexts& header)
{
    const QString mark = fer::ExtractField(header.formatType, QStringLiteral("\t(Tarnel)"), QLatin1Char('\t'));
    return header.fabricant + QLatin1Char(' ') + header.annee + QLatin1Char(' ') + mark;
}

QStringList CatalogueFiles(const QString& folder, const QStringList& patterns)
{
    QStringList files;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& info : entries)
        for (const QString& pattern : patterns)
            if (QDir::match(pattern, info.fileName())) {
                files << info.fileName();
                break;
            }
    return files;
}

} // namespace gradimo
