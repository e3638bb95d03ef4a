#include "circuits/style_file.h"

#include "document/project_document.h"
#include "records/fixed_part.h"
#include "records/opt_calcul.h"
#include "helpers/message_dialogs.h"
#include "document/settings_file.h"
#include "platform/files/durable_file.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <cstring>

namespace fer {

namespace {

TStyleVersionConverter& Converter()
{
    static TStyleVersionConverter converter;
    return converter;
}

struct THeader {
    int32_t signature = 0;
    int32_t version = 0;
};

bool ReadHeader(QFile& f, THeader& h)
{
    char raw[kStyleHeaderSize];
    if (f.read(raw, kStyleHeaderSize) != kStyleHeaderSize)
        return false;
    h.signature = qFromLittleEndian<int32_t>(raw);
    h.version = qFromLittleEndian<int32_t>(raw + 4);
    return true;
}

bool HasNoHeader(qint64 size) { return size % kStyleRecordSize == 0; }

} // namespace

QByteArray StyleFileHeader()
{
    QByteArray h(kStyleHeaderSize, '\0');
    qToLittleEndian<int32_t>(kStyleSignature, h.data());
    qToLittleEndian<int32_t>(kStyleFileVersion, h.data() + 4);
    return h;
}

bool IsCurrentStyleFileImage(const QByteArray& image)
{
    return image.size() >= kStyleHeaderSize && qFromLittleEndian<int32_t>(image.constData()) == kStyleSignature &&
           qFromLittleEndian<int32_t>(image.constData() + 4) == kStyleFileVersion;
}

void SetStyleVersionConverter(TStyleVersionConverter converter) { Converter() = std::move(converter); }

int32_t GetStyleFileVersion(const QString& fileName)
{
    QFile f(fileName);
    if (fileName.isEmpty() || !f.open(QIODevice::ReadOnly))
        return 0;
    THeader h;
    if (!ReadHeader(f, h) || h.signature != kStyleSignature)
        return 0;
    return h.version;
}

bool AddStyleFileHeader(const QString& fileName)
{
    if (fileName.isEmpty() || !QFileInfo::exists(fileName))
        return false;
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) {
        ShowMessageEx(f.errorString());
        return false;
    }
    QByteArray image = StyleFileHeader();
    const qint64 records = f.size() / kStyleRecordSize;
    const QByteArray body = f.read(records * kStyleRecordSize);
    f.close();
    if (body.size() != records * kStyleRecordSize)
        return false;
    image += body;
    // The new content is complete beside the file before it replaces it.
    QString error;
    if (!platform::WriteFileAtomically(fileName, image, &error)) {
        if (!error.isEmpty())
            ShowMessageEx(error);
        return false;
    }
    return true;
}

bool ConvertStyleFile(const QString& fileName)
{
    if (fileName.isEmpty() || !QFileInfo::exists(fileName))
        return false;
    bool ok = false;
    int32_t version = GetStyleFileVersion(fileName);
    for (;;) {
        if (version > kStyleFileVersion)
            return false; // a newer program's file: refused without a message
        if (version == kStyleFileVersion) {
            ok = true;
            break;
        }
        if (version < 2)
            break;
        const TStyleVersionConverter& step = Converter();
        if (!step || !step(version, fileName))
            break;
        const int32_t next = GetStyleFileVersion(fileName);
        if (next <= version)
            break; // a step that did not move on would loop
        version = next;
    }
    if (!ok)
        ShowMessageEx(QStringLiteral("Erreur à la conversion du fichier de styles de circuits %1").arg(fileName));
    return ok;
}

bool ReadStyleRecord(int position, const QString& fileName, TStyle& buffer)
{
    if (fileName.isEmpty() || position < 1)
        return false;
    {
        QFile f(fileName);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        const qint64 size = f.size();
        THeader h;
        if (HasNoHeader(size)) {
            f.close();
            if (!AddStyleFileHeader(fileName))
                return false;
        } else {
            if (!ReadHeader(f, h) || h.signature != kStyleSignature)
                return false;
            if (h.version != kStyleFileVersion) {
                f.close();
                if (!ConvertStyleFile(fileName))
                    return false;
            }
        }
    }
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    THeader h;
    if (!ReadHeader(f, h) || h.signature != kStyleSignature || h.version != kStyleFileVersion)
        return false;
    if (!f.seek(kStyleHeaderSize + qint64(position - 1) * kStyleRecordSize))
        return false;
    TStyle rec;
    if (f.read(reinterpret_cast<char*>(&rec), kStyleRecordSize) != kStyleRecordSize)
        return false;
    std::memcpy(&buffer, &rec, sizeof(TStyle));
    return true;
}

bool WriteStyleRecord(int position, const QString& fileName, const TStyle& record, TProjectDocument* doc)
{
    if (fileName.isEmpty() || position < 0)
        return false;
    QFile f(fileName);
    if (f.exists()) {
        if (!f.open(QIODevice::ReadWrite))
            return false;
    } else {
        if (!f.open(QIODevice::ReadWrite | QIODevice::NewOnly))
            return false;
        const QByteArray h = StyleFileHeader();
        if (f.write(h) != h.size())
            return false;
    }
    const int count = StyleRecordCount(f.size());
    if (position == 0)
        position = count + 1;
    if (position > count + 1)
        return false; // a gap would hold empty records
    if (!f.seek(kStyleHeaderSize + qint64(position - 1) * kStyleRecordSize))
        return false;
    const bool ok = f.write(reinterpret_cast<const char*>(&record), kStyleRecordSize) == kStyleRecordSize;
    const bool flushed = f.flush();
    f.close();
    if (ok && flushed && doc)
        doc->SetAffModified(true);
    return ok && flushed;
}

void GetOptCalculOf(const TProjectDocument* doc, TOptCalcul& options)
{
    if (doc) {
        options = doc->FOptCalc;
        return;
    }
    std::memset(&options, 0, sizeof(TOptCalcul));
    try {
        TSettingsFile settings(TSettingsFile::DefaultFileName());
        TOptCalcul read{};
        if (settings.LoadWPA(fixedpart::kOptCalculOffset, sizeof(TOptCalcul), &read, QStringLiteral(".")))
            options = read;
    } catch (const std::exception&) {
        // no settings file: the options stay zero
    }
}

} // namespace fer
