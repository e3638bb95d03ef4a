/*
 * Stores styles as fixed-size records behind a short header and brings files in an earlier form up
 * to the current one. ReadStyleRecord is where this happens on demand: it sends a file without
 * header to AddStyleFileHeader and one of another version to ConvertStyleFile, then reopens the
 * file and checks it again before reading. WriteStyleRecord changes a single record in place,
 * while adding a header replaces the whole file after a check of its records and a backup. The
 * version converter is shared by the whole program and has to be set before an older file can be
 * converted.
 */
#include "circuits/style_file.h"

#include "document/project_document.h"
#include "records/fixed_part.h"
#include "records/opt_calcul.h"
#include "helpers/message_dialogs.h"
#include "document/settings_file.h"
#include "platform/files/disk_lookups.h"
#include "platform/files/durable_file.h"
#include "platform/files/open_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <cstring>

namespace fer {

namespace {

TStyleVersionConverter& Converter()
{
    // Built on first use, so a converter can be registered even while other static objects are
    // being initialised. It stays an empty function until then, which ConvertStyleFile tests for.
    static TStyleVersionConverter converter;
    return converter;
}

struct THeader {
    int32_t signature = 0;
    int32_t version = 0;
};

bool ReadHeader(QFile& f, THeader& h)
{
    // Reads from the current position, so the caller must stand at byte 0; on success the file is
    // left just after the header.
    char raw[kStyleHeaderSize];
    if (f.read(raw, kStyleHeaderSize) != kStyleHeaderSize)
        return false;
    h.signature = qFromLittleEndian<int32_t>(raw);
    h.version = qFromLittleEndian<int32_t>(raw + 4);
    return true;
}

// A file of whole records and no header: never a file that starts with the
// current signature (a current file cut short of its last 8 bytes has that
// size too).
bool HasNoHeader(QFile& f)
{
    const qint64 size = f.size();
    if (size == 0)
        return true; // nothing to lose: it becomes an empty style file
    // A file with a header and n whole records has 8 + n * 15285 bytes, which leaves 8 on
    // division, so it is ruled out here without being read.
    if (size % kStyleRecordSize != 0)
        return false;
    THeader h;
    const bool read = f.seek(0) && ReadHeader(f, h);
    // Back to the start, because the callers go on with the same handle: one reads the header
    // next, the other the records.
    f.seek(0);
    return read && h.signature != kStyleSignature;
}

// A record's names, its init modes and its diagram's counts in their ranges.
QString ControleTexte(const char* name, const char16_t* chars, std::size_t n)
{
    // The text ends at the first zero, and what lies behind it is not looked at. Control
    // characters, surrogates (paired ones too) and the two non-characters are refused; the answer
    // gives the code in decimal.
    for (std::size_t i = 0; i < n && chars[i] != 0; ++i)
        if (chars[i] < 0x20 || (chars[i] >= 0xD800 && chars[i] <= 0xDFFF) || chars[i] == 0xFFFF || chars[i] == 0xFFFE)
            return QStringLiteral("%1 : caractère %2").arg(QLatin1String(name)).arg(int(chars[i]));
    return {};
}

} // namespace

QString ControleStyle(const TStyle& style)
{
    const struct {
        const char* name;
        std::uint8_t value;
    } inits[] = {{"InitCont", style.Circuit.InitCont},
                 {"InitAlim", style.Circuit.InitAlim},
                 {"InitUL", style.Circuit.InitUL},
                 {"InitDes", style.Circuit.InitDes},
                 {"InitVariateur", style.Circuit.InitVariateur},
                 {"InitInterne", style.Circuit.InitInterne},
                 {"InitAttr1", style.Circuit.InitAttr1},
                 {"InitAttr2", style.Circuit.InitAttr2},
                 {"InitAttr3", style.Circuit.InitAttr3},
                 {"InitLong", style.Cable.InitLong},
                 {"InitDUMax", style.Cable.InitDUMax},
                 {"InitFabCab", style.Cable.InitFabCab},
                 {"InitTypCab", style.Cable.InitTypCab}};
    // An init mode runs from 0 to 4; the first one beyond that is reported by name and value, and
    // the later checks are not reached.
    for (const auto& i : inits)
        if (i.value > 4)
            return QStringLiteral("%1 = %2").arg(QLatin1String(i.name)).arg(i.value);
    const struct {
        const char* name;
        std::uint8_t value;
    } flags[] = {{"Variateur", style.Circuit.Variateur.raw}, {"Interne", style.Circuit.Interne.raw}};
    // The raw byte is tested, since as a plain truth value a damaged 7 would look the same as 1.
    for (const auto& f : flags)
        if (f.value > 1)
            return QStringLiteral("%1 = %2").arg(QLatin1String(f.name)).arg(f.value);
    const std::uint8_t nbCir = style.ExSchema.m_NbCir;
    const std::int16_t princ = style.ExSchema.m_CirPrinc;
    if (nbCir > kStyleDiagramCircuits)
        return QStringLiteral("m_NbCir = %1").arg(nbCir);
    if (princ > kStyleDiagramCircuits)
        return QStringLiteral("m_CirPrinc = %1").arg(princ);
    // Sized for Info, the longest field of the table below; a longer field added there needs a
    // larger buffer.
    char16_t text[151];
    const struct {
        const char* name;
        const void* chars;
        std::size_t n;
    } texts[] = {{"StyleName", &style.StyleName, 37},
                 {"StyleIdent", &style.StyleIdent, 26},
                 {"StyleBase", &style.StyleBase, 37},
                 {"Info", &style.Info, 151},
                 {"Des", &style.Circuit.Des, 51}};
    for (const auto& t : texts) {
        // The copy gives the check an aligned char16_t array, whatever the field's alignment
        // inside the record.
        std::memcpy(text, t.chars, t.n * sizeof(char16_t));
        const QString why = ControleTexte(t.name, text, t.n);
        if (!why.isEmpty())
            return why;
    }
    return {};
}

namespace {

// A free name beside `fileName` for the copy of the file as it was.
QString BackupName(const QString& fileName)
{
    // Counts up until a name is free, so an earlier backup is not overwritten:
    // "a.sty.sans-entete.bak" first, then "a.sty.sans-entete-2.bak", then "-3".
    QString name = fileName + QStringLiteral(".sans-entete.bak");
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = fileName + QStringLiteral(".sans-entete-%1.bak").arg(n);
    return name;
}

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
    // The size comes first, as the two reads after it need 8 bytes. The records themselves are not
    // examined.
    return image.size() >= kStyleHeaderSize && qFromLittleEndian<int32_t>(image.constData()) == kStyleSignature &&
           qFromLittleEndian<int32_t>(image.constData() + 4) == kStyleFileVersion;
}

void SetStyleVersionConverter(TStyleVersionConverter converter) { Converter() = std::move(converter); }

int32_t GetStyleFileVersion(const QString& fileName)
{
    QFile f(fileName);
    if (fileName.isEmpty() || !platform::OpenFile(f, QIODevice::ReadOnly))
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
    if (!platform::OpenFile(f, QIODevice::ReadOnly)) {
        ShowMessageEx(f.errorString());
        return false;
    }
    if (!HasNoHeader(f))
        return false;
    // The size is a multiple of the record size here, so nothing is cut off. An empty file gives 0
    // records: the check loop and the backup are skipped and the header alone is written.
    const qint64 records = f.size() / kStyleRecordSize;
    const QByteArray body = f.read(records * kStyleRecordSize);
    // Closed before the file is replaced, since on Windows an open handle can block a rename over
    // it.
    f.close();
    if (body.size() != records * kStyleRecordSize)
        return false;
    // Every record is checked before anything is written: random bytes of a
    // record's size are no style file.
    for (qint64 i = 0; i < records; ++i) {
        TStyle rec;
        std::memcpy(static_cast<void*>(&rec), body.constData() + i * kStyleRecordSize, sizeof rec);
        const QString why = ControleStyle(rec);
        if (!why.isEmpty()) {
            ShowMessageEx(QStringLiteral("Le fichier de styles %1 est endommagé (style %2 : %3) : il n'est pas "
                                         "converti.")
                              .arg(QDir::toNativeSeparators(fileName))
                              .arg(i + 1)
                              .arg(why));
            return false;
        }
    }
    // The file as it was is kept beside the converted one.
    const QString backup = BackupName(fileName);
    // The name was free when BackupName chose it; the second look catches a file that has appeared
    // since. Without a backup the original is not touched.
    if (records > 0 && (QFileInfo::exists(backup) || !platform::CopyFileAtomically(fileName, backup))) {
        ShowMessageEx(QStringLiteral("La copie de sauvegarde %1 du fichier de styles ne peut pas être écrite : le "
                                     "fichier n'est pas converti.")
                          .arg(QDir::toNativeSeparators(backup)));
        return false;
    }
    // The new content is complete beside the file before it replaces it.
    QString error;
    if (!platform::WriteFileAtomically(fileName, StyleFileHeader() + body, &error)) {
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
    // Each turn makes one step and then reads the version back from the file instead of counting
    // it. A file at 14 goes through step 14, is read as 15, goes through step 15, is read as 16
    // and ends the loop with success.
    for (;;) {
        if (version > kStyleFileVersion)
            return false; // a newer program's file: refused without a message
        if (version == kStyleFileVersion) {
            ok = true;
            break;
        }
        // 0 also stands for a file that could not be opened or has no signature, so those end here
        // and get the message below.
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
        // This block only prepares the file. Its handle must be gone before the read below,
        // because the preparation may replace the file and an old handle could still show the
        // former content.
        QFile f(fileName);
        if (!platform::OpenFile(f, QIODevice::ReadOnly))
            return false;
        THeader h;
        if (HasNoHeader(f)) {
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
    if (!platform::OpenFile(f, QIODevice::ReadOnly))
        return false;
    THeader h;
    // The full check is made again on the reopened file, so a preparation that did not lead to the
    // current version is not read as if it had.
    if (!ReadHeader(f, h) || h.signature != kStyleSignature || h.version != kStyleFileVersion)
        return false;
    // Position 3 starts at 8 + 2 * 15285 = 30578. The product is taken in 64 bits, so a large
    // position does not overflow an int.
    if (!f.seek(kStyleHeaderSize + qint64(position - 1) * kStyleRecordSize))
        return false;
    // Read into a local record first, so a short read leaves the caller's buffer as it was.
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
        if (!platform::OpenFile(f, QIODevice::ReadWrite))
            return false;
    } else {
        // NewOnly makes the opening fail if the file has come into being since the test above,
        // instead of writing a header over its content.
        if (!platform::OpenFile(f, QIODevice::ReadWrite | QIODevice::NewOnly))
            return false;
        const QByteArray h = StyleFileHeader();
        if (f.write(h) != h.size())
            return false;
    }
    // Only complete records count. With two records and 100 stray bytes the count is 2, and an
    // append goes to position 3, over those bytes. A file just created has 0, so it accepts
    // position 0 or 1.
    const int count = StyleRecordCount(f.size());
    if (position == 0)
        position = count + 1;
    if (position > count + 1)
        return false; // a gap would hold empty records
    if (!f.seek(kStyleHeaderSize + qint64(position - 1) * kStyleRecordSize))
        return false;
    const bool ok = f.write(reinterpret_cast<const char*>(&record), kStyleRecordSize) == kStyleRecordSize;
    // The outcome is held back until the file is closed and its stamp forgotten, as even a failed
    // write may have changed the file. The document is marked only after success.
    const bool flushed = f.flush();
    f.close();
    // A run that asked for the file's stamp before sees it written.
    platform::DiskLookupScope::forget(fileName);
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
    // Zeroed first, and the settings are read into a separate structure, so a load that fails or
    // throws halfway leaves zeros and not a mixture.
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
