#include "protection/breaker_steps.h"

#include "catalogues/catalogue_header.h"
#include "helpers/protection_kinds.h"
#include "protection/magnetic_tolerances.h"

#include "platform/files/file_stamp.h"

#include <QFile>
#include <QFileInfo>

namespace fer {

QString StepsFilePath(const QString& repBase) { return repBase + QStringLiteral("Crans2014.cra"); }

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
    return QString::fromLatin1(bytes);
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

} // namespace

bool LoadCransProt(std::unique_ptr<TCrans>& crans, TProtFiles& pf, int kind, const QString& file, TReglagesCrans& steps,
                   const QString& ref, const TStepsRebuildQuestion& ask, const TStepsMessage& message)
{
    bool result = false;
    TEnTeteDis header;
    TTypDIS dis{};
    const bool found = IsBreakerKind(kind) && ChargeFicConst(pf, file, kind, header) > 0 &&
                       GetTypDisByRef(pf, file, kind, false, dis, header, ref) > 0;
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
            const bool rebuilt = RebuildIfAsked(stepsFile, ask, message);
            crans = std::make_unique<TCrans>(stepsFile, code, file, dis);
            crans->SetRebuilt(rebuilt);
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
