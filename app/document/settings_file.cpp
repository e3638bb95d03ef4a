/*
 * Treats the settings file as one byte image and moves records between it and fixed offsets.
 * LoadWPA reads the image, has ConvertCFG bring an older one up to date, on the disk too, then
 * copies out one block or fills a project from three. StoreWPA goes the other way: it reads what
 * stands there, lays the current header and the new blocks over it and writes the image back.
 * Conversion takes its question and data steps from the object or, failing that, from two
 * program-wide slots.
 */
#include "document/settings_file.h"

#include "records/file_version.h"
#include "document/project_document.h"
#include "records/fixed_part.h"
#include "helpers/country_names.h"
#include "helpers/message_dialogs.h"
#include "services/folders.h"
#include "platform/files/durable_file.h"
#include "platform/files/open_file.h"
#include "platform/files/path_kind.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace fer {

namespace {

// Only the exact start of a block counts. With another fSeek, except -1, LoadWPA copies nothing
// out and its result just tells that the header is current or was converted.
bool IsBlockOffset(int32_t fSeek)
{
    return fSeek == fixedpart::kInfoAfrOffset || fSeek == fixedpart::kPreferencesOffset ||
           fSeek == fixedpart::kOptCalculOffset || fSeek == fixedpart::kSourceNormaleOffset ||
           fSeek == fixedpart::kSourceSecoursOffset;
}

TCertify CurrentHeader()
{
    TCertify h{};
    h.Signature = fixedpart::kSignatureKW5;
    h.Version = kFileVersion;
    h.Revision = kFileRevision;
    h.Indice = kFileIndice;
    return h;
}

bool IsCurrent(const TCertify& h)
{
    return h.Signature == fixedpart::kSignatureKW5 && h.Version == kFileVersion && h.Revision == kFileRevision &&
           h.Indice == kFileIndice;
}

// The passwords of a preferences block stay in their project only.
void WithoutPasswords(char* prefs)
{
    auto* p = reinterpret_cast<TPreferencesAfr*>(prefs);
    p->OptEnregAfr.ReadPW.clear();
    p->OptEnregAfr.WritePW.clear();
}

// What the user is told of a settings file that cannot be read: the file,
// and what stands there (a missing file: that it should exist).
QString ErrorReading(const QString& name, const QString& why)
{
    const platform::TPathLook look = platform::LookAtPath(name);
    if (look.kind == platform::TPathKind::Missing && !look.IsLink())
        return QStringLiteral("Erreur lors de la lecture du fichier %1.\rVérifiez que le fichier existe.").arg(name);
    return QStringLiteral("Erreur lors de la lecture du fichier %1 (%2).").arg(name, why);
}

} // namespace

TSettingsFile::TSettingsFile(QString fileName) : FFileName(std::move(fileName)) {}

QString TSettingsFile::DefaultFileName() { return Folders().GetRepCFG() + QStringLiteral("Pravelo.wpa"); }

QString TSettingsFile::GetWPAName(const QString& repertoire, const QString& user)
{
    QString name = user;
    for (QChar& c : name)
        if (QStringLiteral("\\/:*?\"<>|").contains(c))
            c = QLatin1Char('-');
    // The folder is put in front as it is and must end with its separator: user "A/B" in "cfg/"
    // gives "cfg/Pravelo_A-B.wpa".
    return repertoire + QStringLiteral("Pravelo_") + name + QStringLiteral(".wpa");
}

namespace {
std::function<bool(const QString&)>& DefaultAsk()
{
    static std::function<bool(const QString&)> ask;
    return ask;
}
std::function<bool(int, int, QByteArray&)>& DefaultStep()
{
    static std::function<bool(int, int, QByteArray&)> step;
    return step;
}
} // namespace

void TSettingsFile::SetDefaultConversion(std::function<bool(const QString& question)> ask,
                                         std::function<bool(int version, int revision, QByteArray& image)> step)
{
    // Both slots change together, and an empty function clears its slot: the question then counts
    // as yes, while a data step without a function fails the conversion.
    DefaultAsk() = std::move(ask);
    DefaultStep() = std::move(step);
}

// Works on copies of the header and the image, moved one step at a time until the header is
// current. The caller's two are assigned only once the new file is written, so a throw on the way
// leaves them as they were.
bool TSettingsFile::ConvertCFG(TCertify& autentic, QByteArray& image)
{
    const QString bad = QStringLiteral("Mauvais format du fichier de configuration %1").arg("Pravelo.wpa");
    if (image.size() < int(sizeof(TCertify)))
        throw EConvertCfg(bad);
    QByteArray work = image;
    TCertify h = autentic;
    if (autentic.Signature != fixedpart::kSignatureKW5) {
        // The settings of the 16-bit era: their step (version 0) gives the
        // layout of 5.1, which no step converts further in this version.
        const auto& convert = ConvertStep ? ConvertStep : DefaultStep();
        if (!convert || !convert(0, 0, work) || work.size() < int(sizeof h))
            throw EConvertCfg(bad);
        std::memcpy(&h, work.constData(), sizeof h);
        if (h.Signature != fixedpart::kSignatureKW5)
            throw EConvertCfg(bad);
    }
    // Version is compared first, then Revision: against 5.16, both 5.17 and 6.0 are newer and 4.20
    // is not. Indice plays no part here; the loop below settles it.
    const auto newer = std::make_tuple(h.Version, h.Revision) > std::make_tuple(kFileVersion, kFileRevision);
    if (newer)
        throw EConvertCfg(bad);
    auto ask = [this](int v, int r, int nv, int nr) {
        const QString q =
            QStringLiteral("Convertir le fichier de configuration v%1.%2 en v%3.%4 ?").arg(v).arg(r).arg(nv).arg(nr);
        const auto& a = AskConvert ? AskConvert : DefaultAsk();
        return a ? a(q) : true;
    };
    // Asks before it touches anything. h moves on only after the step has changed work, so a
    // refusal or a failed step ends the conversion with nothing written.
    auto dataStep = [&](int toRevision, int toIndice) {
        if (!ask(h.Version, h.Revision, 5, toRevision))
            return false;
        const auto& convert = ConvertStep ? ConvertStep : DefaultStep();
        if (!convert || !convert(h.Version, h.Revision, work))
            return false;
        h.Revision = uint8_t(toRevision);
        h.Indice = uint8_t(toIndice);
        return true;
    };
    bool ok = true;
    // Each turn raises Revision or Indice, or clears ok, so the loop ends. Toward a current 5.16,
    // a 5.13 file goes through 14 and 15 by data steps and reaches 16 by its header alone.
    while (ok && !IsCurrent(h)) {
        if (h.Version != 5) {
            ok = false;
            break;
        }
        switch (h.Revision) {
        case 0: h.Revision = 1, h.Indice = 0; break;
        case 1: ok = false; break; // no step from 5.1 in this version
        // Revisions 2 and 3 change the header alone, without a question, so a 5.2 file is first
        // asked about at 5.4.
        case 2: h.Revision = 3, h.Indice = 0; break;
        case 3: h.Revision = 4, h.Indice = 0; break;
        case 4: ok = dataStep(5, 0); break;
        case 5: ok = dataStep(6, 0); break;
        case 6: ok = dataStep(7, 0); break;
        case 7:
            if (h.Indice == 0)
                ok = dataStep(7, 1);
            else if (h.Indice == 1)
                ok = dataStep(8, 0);
            else
                ok = false;
            break;
        case 8: ok = dataStep(9, 0); break;
        case 9: ok = dataStep(10, 0); break;
        case 10:
            // 5.10 has two stages: Indice 0 becomes 1 in the header alone, and the data step to
            // 5.11 starts from 1.
            if (h.Indice == 0)
                h.Indice = 1;
            else if (h.Indice == 1)
                ok = dataStep(11, 0);
            else
                ok = false;
            break;
        case 11: ok = dataStep(12, 0); break;
        case 12: ok = dataStep(13, 0); break;
        case 13: ok = dataStep(14, 0); break;
        case 14: ok = dataStep(15, 0); break;
        case 15: h.Revision = 16, h.Indice = 0; break;
        default: ok = false; break;
        }
    }
    if (!ok)
        throw EConvertCfg(bad);
    // The old content is kept once, beside the file, before it is replaced.
    const QString keep = QFileInfo(FFileName).absolutePath() + QStringLiteral("/Pravelo.~WPA");
    if (!QFileInfo::exists(keep))
        platform::WriteFileAtomically(keep, image);
    std::memcpy(work.data(), &h, sizeof h);
    if (!platform::WriteFileAtomically(FFileName, work))
        throw EConvertCfg(bad);
    image = work;
    autentic = h;
    return true;
}

bool TSettingsFile::LoadWPA(int32_t fSeek, int32_t recSize, void* rec, const QString& folder, TProjectDocument* child)
{
    // Read whole, at most what a settings file of any version may hold.
    QByteArray image;
    QString why;
    if (!platform::ReadRegularFile(FFileName, kMaxWpaFileSize, &image, &why)) {
        // A folder given means a quiet try: the failure is only returned, with no message box and
        // no exception. Its value is not used otherwise.
        if (!folder.isEmpty())
            return false;
        const QString msg = ErrorReading(FFileName, why);
        MessageDlgEx(msg, mtError, btn(mbOK), 0);
        throw EReadCfg(msg);
    }
    // Cleared before reading, so that a block cut short by the end of the file leaves zeros in the
    // rest of rec.
    if (rec && recSize > 0)
        std::memset(rec, 0, size_t(recSize));
    TCertify header{};
    const bool haveHeader = image.size() >= int(sizeof header);
    if (haveHeader)
        std::memcpy(&header, image.constData(), sizeof header);
    bool result = haveHeader && IsCurrent(header);
    // Also taken by a file shorter than a header, which ConvertCFG refuses by its size. When it
    // returns, image holds the converted content that the reads below use.
    if (!result)
        result = ConvertCFG(header, image);
    // The image's own bytes: a readAll that read nothing leaves Qt's shared
    // empty array, which the compiler cannot tell from a block of the size the
    // image claims, and reports every read below as a read beyond it.
    const char* const bytes = image.isEmpty() ? nullptr : image.data();
    // Copies what there is and answers true only for the full size: 50 bytes asked at offset 100
    // of a 120-byte image give 20 bytes and false.
    auto readAt = [&](int64_t offset, void* out, int64_t size) {
        if (!bytes || !out || size <= 0 || offset < 0 || offset >= image.size())
            return false;
        const int64_t available = std::min<int64_t>(image.size() - offset, size);
        std::memcpy(out, bytes + offset, size_t(available));
        return available == size;
    };
    if (IsBlockOffset(fSeek)) {
        result = readAt(fSeek, rec, recSize);
        if (fSeek == fixedpart::kOptCalculOffset && rec && recSize >= int(sizeof(TOptCalcul))) {
            auto* o = static_cast<TOptCalcul*>(rec);
            o->OptCalc.NonAssSurchCC = false;
            o->OptCalc.CalcSpoParTab = false;
        }
        return result;
    }
    if (fSeek == -1) {
        if (!child)
            return false;
        TInfoAfr infos{};
        TPreferencesAfr prefs{};
        TOptCalcul calc{};
        // The first block that falls short stops the reads after it. The child is still filled,
        // with zeros for what was not read, and false tells the caller.
        result = readAt(fixedpart::kInfoAfrOffset, &infos, sizeof infos) &&
                 readAt(fixedpart::kPreferencesOffset, &prefs, sizeof prefs) &&
                 readAt(fixedpart::kOptCalculOffset, &calc, sizeof calc);
        child->FInfos = infos;
        child->SetOptGen(prefs);
        TPreferencesAfr p = child->FOptGen;
        QString code;
        CountryToISO3(p.OptDefValues.DefautEtude.Pays.text(), code);
        p.OptDefValues.DefautEtude.Pays.setText(code);
        child->SetOptGen(p);
        calc.OptCalc.CalcSpoParTab = false;
        child->SetOptCalc(calc);
        return result;
    }
    return result;
}

bool TSettingsFile::StoreWPA(int32_t fSeek, int32_t recSize, const void* rec, const TProjectDocument* child)
{
    QByteArray image;
    // A file that stands there but cannot be read (too large, a special
    // file) is not written over.
    const platform::TPathLook look = platform::LookAtPath(FFileName);
    // Only a name where nothing stands, not even a link, may go on without having been read; the
    // image then starts as zeros.
    if (!platform::ReadRegularFile(FFileName, kMaxWpaFileSize, &image, nullptr) &&
        (look.kind != platform::TPathKind::Missing || look.IsLink()))
        return false;
    if (image.isEmpty())
        image = QByteArray(kWpaFileSize, '\0');
    const TCertify header = CurrentHeader();
    if (image.size() < int(sizeof header))
        image.resize(sizeof header);
    std::memcpy(image.data(), &header, sizeof header);
    auto writeAt = [&](int64_t offset, const void* data, int64_t size) {
        // Storing past the end grows the image with zeros: 100 bytes at 28110 in an image of 18732
        // bytes make it 28210.
        if (image.size() < offset + size)
            image.resize(offset + size, '\0');
        std::memcpy(image.data() + offset, data, size_t(size));
    };
    if (IsBlockOffset(fSeek) && rec && recSize > 0) {
        writeAt(fSeek, rec, recSize);
        // Preferences: the passwords belong to their project, never to the defaults.
        if (fSeek == fixedpart::kPreferencesOffset && recSize >= int(sizeof(TPreferencesAfr)))
            WithoutPasswords(image.data() + fSeek);
    } else if (fSeek == -1 && child) {
        QByteArray whole(kWpaFileSize, '\0');
        std::memcpy(whole.data(), &header, sizeof header);
        std::memcpy(whole.data() + fixedpart::kInfoAfrOffset, &child->FInfos, sizeof child->FInfos);
        std::memcpy(whole.data() + fixedpart::kPreferencesOffset, &child->FOptGen, sizeof child->FOptGen);
        WithoutPasswords(whole.data() + fixedpart::kPreferencesOffset);
        std::memcpy(whole.data() + fixedpart::kOptCalculOffset, &child->FOptCalc, sizeof child->FOptCalc);
        // Only the first 18732 bytes are replaced: blocks stored at 18732 or 28110 stay, and a
        // shorter image comes out at that length.
        image.replace(0, kWpaFileSize, whole);
    }
    return platform::WriteFileAtomically(FFileName, image);
}

} // namespace fer
