#include "protection/breaker_steps.h"

#include "catalogues/catalogue_header.h"
#include "helpers/protection_kinds.h"
#include "protection/breaker_data.h"
#include "protection/magnetic_tolerances.h"

#include "platform/files/disk_lookups.h"
#include "platform/files/file_stamp.h"

#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace fer {

QString StepsFilePath(const QString& repBase)
{
    // Asked for at every circuit, mostly for the same folder: the last one made is kept.
    thread_local QString base, path;
    if (path.isEmpty() || repBase != base) {
        base = repBase;
        path = repBase + QStringLiteral("Crans2014.cra");
    }
    return path;
}

namespace {

// Equal letter case ignored; the same text, as a kept object mostly holds, is
// told without folding it.
bool SameText(const QString& a, const QString& b)
{
    return a == b || (a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0);
}

// The maker's code of a file header: plain ASCII as it stands (the same text
// in code page 1252), any other through the code page.
QString MakerCodeText(const QByteArray& bytes)
{
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return AnsiBytesText(bytes);
    // Asked for at every circuit, mostly for the same maker: the last text made is kept.
    thread_local bool known = false;
    thread_local QByteArray lastBytes;
    thread_local QString lastText;
    if (!known || bytes != lastBytes || bytes.isNull() != lastBytes.isNull()) {
        lastText = QString::fromLatin1(bytes);
        lastBytes = bytes;
        known = true;
    }
    return lastText;
}

// Rebuilds the steps file from its text source when there is one and the
// user agrees; true when the new file holds more than one record.
bool RebuildIfAsked(const QString& stepsFile, const TStepsRebuildQuestion& ask, const TStepsMessage& message)
{
    // A steps file that is there is rebuilt only when the question is put and
    // answered yes: without one to ask, its text source need not be looked for.
    const bool stepsExist = platform::fileStamp(stepsFile).exists;
    if (stepsExist && !ask)
        return false;
    const QString text =
        QFileInfo(stepsFile).path() + u'/' + QFileInfo(stepsFile).completeBaseName() + QStringLiteral(".txt");
    if (!platform::fileStamp(text).exists)
        return false;
    if (stepsExist && !ask(stepsFile, text))
        return false;
    QString error;
    const int written = RebuildStepsFile(text, stepsFile, &error);
    if (written < 0 && message)
        message(error);
    return written > 1;
}

// The steps objects made afresh during a run, as made: a run's sizing asks
// for the steps of the same breakers circuit after circuit. One is the
// object of a breaker record (compared byte for byte), its manufacturer
// file, maker's code and steps file at the steps file's stamp.
struct TKeptCrans {
    platform::FileStamp Stamp;
    // The span of disk look-ups the stamp was last found in (0: none): in
    // the same span the steps file's stamp is the one it was.
    std::uint64_t Epoch = 0;
    TTypDIS Dis;
    std::unique_ptr<const TCrans> Made;
};

std::unordered_map<std::uint64_t, std::vector<TKeptCrans>>& KeptCrans()
{
    thread_local std::unordered_map<std::uint64_t, std::vector<TKeptCrans>> kept;
    return kept;
}

void ForgetKeptCrans() { KeptCrans().clear(); }

// Has the kept objects forgotten as every outermost scope ends (asked once a thread).
void ForgetKeptCransWithScopes()
{
    thread_local const bool asked = (ForgetWithBreakerDataScope(&ForgetKeptCrans), true);
    (void)asked;
}

std::uint64_t RefKey(const TTypDIS& dis)
{
    std::uint64_t h = 14695981039346656037ull;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&dis.RefInterne);
    for (std::size_t i = 0; i < sizeof dis.RefInterne; ++i)
        h = (h ^ bytes[i]) * 1099511628211ull;
    return h;
}

// A new steps object for the breaker: while a TBreakerDataScope is open and
// the steps file is there with a settled stamp, a copy of the one made for
// the same inputs earlier in the run.
std::unique_ptr<TCrans> MadeCrans(const QString& stepsFile, const QString& code, const QString& file, const TTypDIS& dis,
                                  const TStepsRebuildQuestion& ask, const TStepsMessage& message)
{
    const auto fresh = [&] {
        const bool rebuilt = RebuildIfAsked(stepsFile, ask, message);
        auto made = std::make_unique<TCrans>(stepsFile, code, file, dis);
        made->SetRebuilt(rebuilt);
        return made;
    };
    if (ask || !BreakerDataScopeOpen())
        return fresh();
    ForgetKeptCransWithScopes();
    std::vector<TKeptCrans>& same = KeptCrans()[RefKey(dis)];
    auto it = same.begin();
    for (; it != same.end(); ++it) {
        const TCrans& m = *it->Made;
        if (std::memcmp(&it->Dis, &dis, sizeof dis) == 0 && m.FileName() == stepsFile && m.IDFabricant() == code &&
            m.FileConstrDisj() == file)
            break;
    }
    const std::uint64_t epoch = platform::DiskLookupScope::epoch();
    if (it != same.end() && epoch != 0 && it->Epoch == epoch)
        return std::make_unique<TCrans>(*it->Made);
    const platform::FileStamp stamp = platform::fileStamp(stepsFile);
    if (!stamp.exists || !stamp.settled)
        return fresh();
    if (it != same.end()) {
        if (it->Stamp == stamp) {
            it->Epoch = epoch;
            return std::make_unique<TCrans>(*it->Made);
        }
        same.erase(it); // the steps file changed since
    }
    auto made = fresh();
    TKeptCrans k{stamp, epoch, {}, std::make_unique<const TCrans>(*made)};
    std::memcpy(static_cast<void*>(&k.Dis), &dis, sizeof dis);
    same.push_back(std::move(k));
    return made;
}

} // namespace

bool LoadCransProt(std::unique_ptr<TCrans>& crans, TProtFiles& pf, int kind, const QString& file, TReglagesCrans& steps,
                   const QString& ref, const TStepsRebuildQuestion& ask, const TStepsMessage& message)
{
    bool result = false;
    TEnTeteDis header;
    TTypDIS dis{};
    // The look-up by reference loads the manufacturer file itself; without a
    // reference the file is loaded all the same.
    bool found = false;
    if (IsBreakerKind(kind)) {
        if (ref.isEmpty())
            ChargeFicConst(pf, file, kind, header);
        else
            found = GetTypDisByRef(pf, file, kind, false, dis, header, ref) > 0;
    }
    if (!found) {
        crans.reset();
    } else {
        const QString stepsFile = StepsFilePath(pf.RepBase);
        const QString code = MakerCodeText(header.CodeConstrTKR);
        if (crans && (crans->FileName() != stepsFile || !SameText(crans->FileConstrDisj(), file) ||
                      !SameText(crans->IDFabricant(), code)))
            crans.reset();
        if (crans) {
            if (!SameText(crans->IDDisjoncteur(), ref.trimmed()))
                crans->TakeBreaker(dis);
        } else {
            crans = MadeCrans(stepsFile, code, file, dis, ask, message);
        }
        result = crans->Presents();
    }
    if (!result)
        steps = TReglagesCrans{};
    return result;
}

double GetReglagesMagDisj(TProtFiles& pf, TCrans* crans, const QString& file, const QString& ref, int numPRCC, int kind,
                          double ir, double asked, double& coef, double& irmgMin, double& irmgMax)
{
    coef = 1.2;
    TTypDIS dis;
    TEnTeteDis header;
    const int at = ref.trimmed().isEmpty() ? GetTypDisByIndex(pf, file, kind, dis, header, numPRCC)
                                           : GetTypDisByRef(pf, file, kind, true, dis, header, ref);
    if (at <= 0)
        return asked;
    irmgMin = dis.IrmgMin;
    irmgMax = dis.IrmgMax;
    const TShortTimeSteps steps = [crans](double bound, double reference, double& value) {
        if (!crans)
            return false;
        double step = 0, primary = 0, fine = 0;
        value = crans->GetValues(ccCRi, step, false, primary, fine, bound, reference);
        return step > 0;
    };
    const double setting =
        AjusteReglageLR(kind, irmgMin, irmgMax, false, true, steps, dis.Calibre, dis.ReglInIr, ir, asked, {});
    coef = 1 + dis.Tolerance_CC / 100.0;
    return setting;
}

} // namespace fer
