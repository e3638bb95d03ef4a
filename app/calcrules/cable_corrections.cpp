/*
 * Works out correction factors for a circuit or a bare installation method. The grouping factor
 * comes from the proximity file of the normal source's standard, looked up with default grouping
 * data. The arrangement passed to that lookup is the circuit's own or is deduced from its cable,
 * and a separate rule gives the capacitor coefficient from protection and power.
 */
#include "calcrules/cable_corrections.h"

#include "catalogues/fer_cables.h"
#include "catalogues/puis_std.h"
#include "calcrules/mode_pose_table.h"
#include "calcrules/proximity_coefficient.h"
#include "document/project_document.h"
#include "records/rec_cir.h"
#include "document/source_data.h"

namespace fer {

namespace {

// Without a normal source the name is empty.
QString NomNorme(const TProjectDocument& doc) { return doc.SourceNormale() ? doc.SourceNormale()->FData.NameNorme.text().trimmed() : QString(); }

const QString kAdaptez = QStringLiteral("Adaptez les coefficents au mode de pose choisi");

} // namespace

// Works on a copy: fields not assigned here keep the values of the caller's `p`.
TCirParal GroupementParDefaut(TCirParal p)
{
    p.NbCirParal = 50;
    p.EspacemtCir = 2;
    p.NbCouches = 1;
    p.NbCirMaxParCond = 100;
    p.EspacemtCond = 1;
    p.Disposition = 1;
    p.NbTablettes = 1;
    p.NbCouchesComplementaires = 1;
    return p;
}

void ChargeCoefModePose(TProjectDocument& doc, TRecCir& rec)
{
    const QString file = FichierCoefProximite(NomNorme(doc));
    if (file.isEmpty()) {
        if (!doc.GetModifInterdite())
            doc.Warning(rec.DataSais.RepCir.text(), kAdaptez, 0, mtWarning);
        // KN keeps its present value; a project that may not be modified gets no warning either.
        return;
    }
    const TCirParal saved = rec.CoefProx;
    TCirParal p = GroupementParDefaut(saved);
    // The lookup works on copies, so KN changes only when it returns true.
    float kn = rec.DataSais.KN;
    bool found = false;
    try {
        if (CalculCoefProximite(false, file, rec.DataSais.Pose.text(), rec.DataForc.NBCPH, kn, p, false, false, found,
                                doc, GetCabModeCir(doc, rec)))
            rec.DataSais.KN = kn;
    } catch (...) {
        // The circuit's own grouping data are put back on the error path too, before the exception
        // goes on to the caller.
        rec.CoefProx = saved;
        throw;
    }
    rec.CoefProx = saved;
}

namespace {

// The proximity factor of laying `pose` read from the standard's proximity
// file, in the automatic mode of a single multi-core circuit; `kn` kept when
// the file has no such entry, the project warned when the standard has no file.
void CoefProximitePose(TProjectDocument& doc, const QString& pose, bool busbarTrunking, float& kn)
{
    const QString file = FichierCoefProximite(NomNorme(doc));
    if (file.isEmpty()) {
        if (!doc.GetModifInterdite())
            doc.Warning(QString(), kAdaptez, 0, mtWarning);
        return;
    }
    // No circuit is involved here, so grouping starts from an empty record, with 1 in place of
    // NBCPH and a fixed multi-core arrangement.
    TCirParal p = GroupementParDefaut(TCirParal{});
    bool found = false;
    float k = kn;
    if (CalculCoefProximite(busbarTrunking, file, pose, 1, k, p, false, false, found, doc, TModePol::MULTI))
        kn = k;
}

} // namespace

void ChargeCoefModePoseStyle(TProjectDocument& doc, const QString& pose, float& kn)
{
    CoefProximitePose(doc, pose, false, kn);
}

void CoefProxiPoseKana(TProjectDocument& doc, const QString& pose, float& kn)
{
    CoefProximitePose(doc, pose, true, kn);
}

TModePol GetCabModeCir(const TProjectDocument& doc, const TRecCir& rec)
{
    // An explicit arrangement wins over the cable family. The family tests need a loaded
    // catalogue; without one, only the AmeCable value 4 separates MULTI_et_T from MULTI.
    if (rec.DataSais.CabMode != TModePol::Rien2)
        return rec.DataSais.CabMode;
    const QString famille = rec.DataSais.TypCable.text();
    if (doc.FerCables) {
        if (doc.FerCables->IsCondIsol(famille))
            return TModePol::Cond_Isole;
        if (doc.FerCables->IsFamilleTorsade(famille))
            return TModePol::UNI_Trefle;
    }
    return rec.DataSais.AmeCable == 4 ? TModePol::MULTI_et_T : TModePol::MULTI;
}

void InitKSurCCondensateur(TRecCir& rec)
{
    const uint8_t base = rec.DataSais.ProtBase;
    // The coefficient is left untouched for other receiver types, a forced value, a locked circuit
    // and the protection kinds listed here.
    if (rec.DataSais.TypRecepteur != 8 || rec.DataHors.KSurCForce || (base >= 10 && base <= 16) || base == 18 ||
        rec.DataSais.Verrou)
        return;
    // Kind 9 takes 2 whatever the power.
    if (base == 9) {
        rec.DataHors.KSurC = 2;
        return;
    }
    const QString conso = TPuisStd::GetConso(rec.DataSais.Consommation.text());
    bool ok = false;
    // An empty or unreadable power counts as 0 and so gets the highest coefficient, 2.0.
    double p = conso.trimmed().isEmpty() ? 0 : conso.trimmed().toDouble(&ok);
    if (!ok)
        p = 0;
    // Each bound belongs to the next band: 24.9 gives 2.0, 25 gives 1.8, 50 gives 1.7 and 100
    // gives 1.5.
    rec.DataHors.KSurC = p < 25 ? 2.0f : p < 50 ? 1.8f : p < 100 ? 1.7f : 1.5f;
}

} // namespace fer
