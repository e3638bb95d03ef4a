#include "device_catalogue.h"

#include "helpers/field_helpers.h"
#include "platform/files/open_file.h"
#include "platform/files/path_kind.h"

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

namespace {

void tell(QString* why, const QString& text)
{
    if (why)
        *why = text;
}

// Opens a catalogue file; false, with what stands there in `why` unless
// nothing does.
bool openTold(QFile& file, QString* why)
{
    QString reason;
    if (platform::OpenFile(file, QIODevice::ReadOnly, &reason))
        return true;
    const platform::TPathLook look = platform::LookAtPath(file.fileName());
    if (look.kind != platform::TPathKind::Missing || look.IsLink())
        tell(why, reason);
    return false;
}

} // namespace

template <typename Record>
int ReadDeviceFile(const QString& file, QByteArray& header, std::vector<Record>& records, int maxRecords, QString* why)
{
    header = QByteArray(kHeaderSize, '\0');
    records.clear();
    QFile f(file);
    if (file.isEmpty() || !openTold(f, why))
        return 0;
    const qint64 size = f.size();
    if (size < kHeaderSize) {
        tell(why, QStringLiteral("fichier trop court"));
        return 0;
    }
    // Refused by its count before anything is read past the header.
    const qint64 count = (size - kHeaderSize) / qint64(sizeof(Record));
    if (count > 65535 || count > maxRecords) {
        tell(why, QStringLiteral("plus de %1 fiches").arg(std::min(65535, maxRecords)));
        return 0;
    }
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

template int ReadDeviceFile<fer::TTypDIS>(const QString&, QByteArray&, std::vector<fer::TTypDIS>&, int, QString*);
template int ReadDeviceFile<fer::TTypInter>(const QString&, QByteArray&, std::vector<fer::TTypInter>&, int,
                                            QString*);

bool ReadCatalogueHeader(const QString& file, QByteArray& header, QString* why)
{
    QFile f(file);
    if (!openTold(f, why))
        return false;
    header = f.read(kHeaderSize);
    if (header.size() != kHeaderSize) {
        tell(why, QStringLiteral("fichier trop court"));
        return false;
    }
    return true;
}

int ReadTableFile(const QString& file, int itemSize, QByteArray& stream, QString* why)
{
    stream.clear();
    if (file.isEmpty() || itemSize <= 0)
        return 0;
    const platform::TPathLook look = platform::LookAtPath(file);
    if (look.kind == platform::TPathKind::Missing && !look.IsLink())
        return 0;
    QString reason;
    if (!platform::ReadRegularFile(file, kMaxTableBytes, &stream, &reason)) {
        stream.clear();
        tell(why, reason);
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
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& info : entries)
        for (const QString& pattern : patterns)
            if (QDir::match(pattern, info.fileName())) {
                files << info.fileName();
                break;
            }
    return files;
}

} // namespace gradimo
