// The protective conductor of a supply's link and the equipotential (or HV
// earthing) conductor of a transformer, sized by the thermal stress of the
// fault current at the terminals during the operating time, or checked when
// the user gave them.
#include "sources/source.h"
#include "sources/source_form_rules.h"

#include "calcrules/install_method.h"
#include "catalogues/fer_cables.h"
#include "document/project_document.h"
#include "sources/source_rules.h"

#include <algorithm>
#include <cmath>

namespace fer {

using namespace source_rules;

namespace {

const QString kPeOuPen = QStringLiteral("PE ou PEN");

// The section S (mm²) a fault current ik (A) asks of a conductor of factor k during t ms.
double SectionThermique(double ik, double tMs, double k)
{
    if (!(k > 0) || !(ik > 0) || !(tMs > 0))
        return 0;
    const double s = ik * std::sqrt(tMs / 1000) / k;
    return std::isfinite(s) ? s : 0;
}

} // namespace

float TSource::GetKPo(uint8_t metal)
{
    // A separate insulated conductor (IEC 60364-5-54 Table A.54.2).
    return metal == 1 || metal == 3 ? 143.0f : 95.0f;
}

void TSource::SectionPEContrainteThermique(const QString& ref, TLiaison liaison, float& section, uint8_t& count,
                                           double k, double ik, int kind, double tMs, uint8_t metal, bool force)
{
    (void)kind;
    (void)metal;
    TProjectDocument& doc = *FAffaire;
    TRecCan& can = doc.FRecCan;
    section = 0;
    const double s = SectionThermique(ik, tMs, k);
    const double smax = liaison == TLiaison::tlCableMulti ? double(can.DefVar.SECMAXMULTI) : double(can.DefVar.SECMAXUNI);
    const int limite = force ? can.MaxCondParalManu : can.MaxCondParalAuto;
    int n = std::max<int>(count, 1);
    double sn = s / n;
    bool ok = true;
    if (!force) {
        while (smax > 0 && smax <= sn && n < 9) {
            ++n;
            sn = s / n;
        }
        ok = !(smax > 0 && smax <= sn);
    } else {
        ok = s <= smax;
    }
    count = uint8_t(n);
    double trouvee = 0;
    // A count beyond the project's limit is no solution either: it is reported
    // like a section that cannot be found, never left at 0 without a word.
    if (ok && (limite <= 0 || n <= limite) && doc.FerCables) {
        TFerCables& cables = *doc.FerCables;
        trouvee = FData.CableCodeConstTKR.text() == QLatin1String("NOR1") ? cables.GetSectionCablesConcentriques(sn)
                                                                                : cables.GetSection(sn);
    }
    if (trouvee > 0) {
        section = float(trouvee);
        return;
    }
    if (!force) {
        section = 0;
        count = 1;
        can.IErrDon = 248;
        doc.Warning(ref, QStringLiteral("Hors calcul : Contrainte thermique %1.").arg(kPeOuPen), 0, mtError);
    }
}

void TSource::CalculSectionPE()
{
    TProjectDocument& doc = *FAffaire;
    TRecCan& can = doc.FRecCan;
    TRecCir& cir = doc.FRecFer.DonEcranCir;
    const QString ref = FData.Repere.text();
    const TContenu c = FData.NatureAlim;
    if (c == TContenu::tc3PPEN && FData.STGForce) {
        FData.STG = FData.SNEG;
        FData.NBTG = FData.NbNEG;
        FData.PE.setText(FData.NEUTRE.text());
        cir.DataForc.SPE = FData.STG;
        cir.DataForc.NBCPE = FData.NBTG;
        cir.DataResult.PE.setText(FData.PE.text());
    }
    if (!AvecPE(c)) {
        NBTGX = 0;
        STGX = 0;
        FData.STGForce = false;
        return;
    }
    double k = CalculKCondLiaison(FData.AmeLiaison, 3, STGX);
    if (can.IErrDon != 0 || !FData.STGForce || STGX == 0) {
        // The rounds below try their count and section on the record; a
        // forced conductor sized only because of an error found earlier
        // keeps what the designer gave.
        const uint8_t nbForce = FData.NBTG;
        const float sForce = FData.STG;
        const bool parPhase =
            (cir.CirOptions.NbCabPEC != 0 && cir.CirOptions.NbCabPEC != 2 && cir.CirOptions.PECondTC != 2) ||
            cir.DataSais.CabContenu == TContenu::tc3PPEN;
        NBTGX = parPhase ? uint8_t(std::clamp<int>(can.NBCPHX, 1, 255)) : uint8_t(1);
        // Each round sizes the conductor for the count the previous one ended
        // with; it ends when the section and count no longer change.
        for (int tour = 0; tour < 10; ++tour) {
            if (FData.NbPHG != NBTGX && can.CabPol == MULTIPOL &&
                (cir.DataSais.CabContenu != TContenu::tc3PPEN || cir.CirOptions.PECondTC == 2))
                can.CabPol = TSEPAREE;
            k = CalculKCondLiaison(FData.AmeLiaison, 3, STGX);
            FData.NBTG = NBTGX;
            FData.STG = STGX;
            const double ik = IkMonoBornesPE();
            float s = STGX;
            uint8_t n = NBTGX;
            SectionPEContrainteThermique(ref, FData.LiaisonTrTGBT, s, n, k, ik, 3, FData.TFoncHTMax, FData.AmeLiaison,
                                         FData.STGForce);
            STGX = s;
            NBTGX = n;
            if (double(FData.NBTG) * FData.STG == double(NBTGX) * STGX)
                break;
        }
        if (FData.PSource >= 1000 && FData.CableCodeConstTKR.text() == QLatin1String("NOR1") && doc.FerCables) {
            const float s = doc.FerCables->GetSpeToSphNormeCablesNordiques(can.SPEX);
            if (s > 0)
                FData.STG = s;
        }
        if (FData.STGForce) {
            FData.NBTG = nbForce;
            FData.STG = sForce;
        }
        return;
    }
    NBTGX = FData.NBTG;
    STGX = FData.STG;
    const double ik = IkMonoBornesPE();
    const double tenue = double(FData.NBTG) * k * FData.STG;
    if (tenue * tenue < ik * ik * FData.TFoncHTMax / 1000)
        doc.Warning(ref, QStringLiteral("Section du conducteur %1 à vérifier. (C100)").arg(kPeOuPen), 300, mtWarning);
}

void TSource::CalculSpoContrainte(const QString& ref, bool force, float& section, uint8_t& count, double tMs,
                                  uint8_t metal)
{
    TProjectDocument& doc = *FAffaire;
    TRecCan& can = doc.FRecCan;
    TFerCables* cables = doc.FerCables.get();
    genform::TSpoDonnees d;
    d.force = force;
    d.nombre = count;
    d.ik = FOldIkMaxPe;
    d.tMs = tMs;
    d.k = GetKPo(metal);
    d.limiteAuto = double(can.DefVar.SECMAXUNI);
    d.limiteForce = cables ? cables->SMaxFileReel() : 0.0;
    if (cables) {
        d.minimum = cables->Constante(metal == 1 ? TFerCables::cteSpoMinCu : TFerCables::cteSpoMinAlu);
        d.getSection = [cables](double s) { return double(cables->GetSection(s)); };
    }
    const genform::TSpoContrainte r = genform::SectionSpoContrainte(d);
    section = r.section;
    count = r.nombre;
    // A conductor without a section is never passed on silently, forced or not.
    if (!r.accepte) {
        can.IErrDon = 248;
        doc.Warning(ref, QStringLiteral("Hors calcul : Contrainte thermique %1.").arg(QStringLiteral("ᴘᴏ ou ʜᴛ")), 0,
                    mtError);
    }
}

void TSource::CalculConducteurPo()
{
    TProjectDocument& doc = *FAffaire;
    const bool parTableau = doc.FOptCalc.OptCalc.CalcSpoParTab;
    if (parTableau) {
        NpoX = 1;
        SpoX = SectionPoParDefaut(FData.MetalSPo, FData.UTransfo, FData.PSource);
    }
    if (SpoX != 0 && parTableau) {
        FData.TFoncHTMax = FData.TFoncHTMin = 0;
    } else {
        if (FData.LiaisonTrTGBT == TLiaison::tlCEP)
            NpoX = FData.Npo != 0 ? FData.Npo : uint8_t(1);
        if (FData.TFoncHTMax <= 0)
            FData.TFoncHTMax = 200;
        if (FData.TFoncHTMin <= 0)
            FData.TFoncHTMin = 200;
        if (FData.TFoncHTMin > FData.TFoncHTMax)
            FData.TFoncHTMin = FData.TFoncHTMax;
        float s = SpoX;
        uint8_t n = NpoX;
        CalculSpoContrainte(FData.Repere.text(), FData.SpoForce, s, n, FData.TFoncHTMax, FData.MetalSPo);
        SpoX = s;
        NpoX = n;
        if (FData.SpoForce && ((doc.FRecCan.IErrDon == 0 && double(FData.Npo) * FData.Spo < double(NpoX) * SpoX) ||
                               FData.Spo == 0 || SpoX == 0))
            doc.Warning(FData.Repere.text(),
                        QStringLiteral("Section du conducteur %1 à vérifier. (C100)")
                            .arg(FData.NatureAlim == TContenu::tc3PPEN ? QStringLiteral("ʜᴛ") : QStringLiteral("ᴘᴏ")),
                        300, mtWarning);
    }
    AppliqueValeursLiaison();
    if (doc.FerCables)
        FData.SPoNorme.setText(doc.FerCables->Sections().GetSecNorme(FData.Spo).left(10));
}

void TSource::ChercheModePoseLiaison()
{
    TProjectDocument& doc = *FAffaire;
    if (!doc.FerCables || !doc.FerCables->IsCableV54() || FData.NatSource == 6)
        return;
    std::bitset<256> signales;
    signales.set(23);
    doc.FRecCan.NumCol = ChercheModePose(doc, FData.PoseG.text(), signales, FData.Repere.text(), FData.NatureAlim);
}

} // namespace fer
