#include "curves/logic_selectivity.h"

#include "document/project_document.h"
#include "helpers/protection_kinds.h"
#include "protection/device_files.h"
#include "protection/magnetic_tolerances.h"
#include "protection/protection_settings.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"

namespace fer {

bool IsSelLogicPossible(const TCurveFiles& files, const TDefVarSi& norme, const TRecCir& rec, int upstreamKind,
                        const QString& upstreamFile, double& t3, double& t2, const TSelLogicMessage& message,
                        const TSelLogicUpstream* backup)
{
    const int kind = rec.DataSais.ProtBase;
    if (!files.Dta || !IsBreakerKind(kind) || !IsBreakerKind(upstreamKind))
        return false;
    if (backup && !IsBreakerKind(backup->kind))
        return false;
    const QString file = rec.CtrlX1.FicConst.text().trimmed();
    TProtFiles pf;
    pf.DtaCons = files.Dta;
    pf.RepBase = files.Folder;
    TTypDIS dis;
    TEnTeteDis header;
    if (GetTypDisByRef(pf, file, kind, false, dis, header, rec.DataForc.RefInterne.text()) <= 0)
        return false;
    const bool markSCH =
        QString::fromLatin1(header.CodeConstrTKR).trimmed().compare(QLatin1String("SCH"), Qt::CaseInsensitive) == 0;
    if (!IsSelLogicPossibleFiles(file, upstreamFile.trimmed(), dis.TypeSelLogic, markSCH, dis.TempoMin_CR,
                                 dis.TempoMax_CR))
        return false;
    if (backup && !IsSelLogicPossibleFiles(file, backup->file.trimmed(), dis.TypeSelLogic, markSCH, dis.TempoMin_CR,
                                           dis.TempoMax_CR))
        return false;
    if (!markSCH)
        return true;
    const double currentKA = rec.DataForc.INCC * GetCoefTolMag(norme, dis.Tolerance_CC, kind) / 1000;
    const TRecTab noBoard{};
    const double t = GetTempsCoupureCourbe(files, rec, noBoard, currentKA, false, 1);
    const TSelLogicResult r = VerifTempsSelLogique(dis.TDeclench, t, rec.CtrlX1.zzTempoDiff, t2, t3);
    if (r.T3 > 0 || r.T2 > 0) {
        t3 = r.T3;
        t2 = r.T2;
    }
    if (!r.Message.isEmpty() && message)
        message(r.Message, r.IsError);
    return r.Possible;
}

bool IsSelLogicPossible(TProjectDocument& doc, const TRecCir& rec, int upstreamKind, const QString& upstreamFile,
                        double& t3, double& t2, const TSelLogicUpstream* backup)
{
    const QString mark = rec.DataSais.RepCir.text();
    return IsSelLogicPossible(CurveFilesOf(doc), doc.FRecCan.DefVar, rec, upstreamKind, upstreamFile, t3, t2,
                              [&doc, &mark](const QString& text, bool isError) {
                                  doc.Warning(mark, text, 0, isError ? mtError : mtInformation);
                              },
                              backup);
}

} // namespace fer
