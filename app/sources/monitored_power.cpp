// A low-voltage utility connection whose subscribed power is monitored: the
// subscribed power is the supply's power times its load ratio and must lie
// between 36 and 250 kVA under the French installation standard; the
// defaults of such a connection.
#include "sources/source.h"

#include "catalogues/fer_cables.h"
#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "helpers/message_dialogs.h"
#include "helpers/misc_helpers.h"
#include "sources/source_rules.h"

#include <cmath>

namespace fer {

using namespace source_rules;

namespace {

// In kVA, both bounds admitted. The maximum also appears as 25000, that is 250 times 100 percent,
// in RatioInMaxValue and GetRatioJaune, so the three have to change together.
constexpr double kPuissanceMin = 36, kPuissanceMax = 250;

// Takes the ratio first and the power second, the reverse of TexteHorsAbonnement; both are
// doubles, so a swap would compile unnoticed.
QString TexteAjuste(double ratio, double p)
{
    return QStringLiteral("Le ratio de la charge a été ajusté à %1%% correspondant à un tarif de puissance égale à %2 kVA.")
        .arg(ratio, 0, 'f', 6)
        .arg(p, 0, 'f', 6);
}

QString TexteHorsAbonnement(double p, double ratio)
{
    return QStringLiteral("La puissance de la source définie (%1 kVA) est en dehors de celle de l'abonnement \"Puissance "
                          "Surveillée\" (%2 kVA à %3 kVA).\rPour ajuster cette puissance sans modifier celle de la "
                          "source, régler le ratio à %4%% dans le volet \"Compléments\".")
        .arg(p, 0, 'f', 6)
        .arg(int(kPuissanceMin))
        .arg(int(kPuissanceMax))
        .arg(ratio, 0, 'f', 6);
}

} // namespace

// The monitored-power rule applies only to source nature 6 under the French standard. Requiring a
// positive power also protects the divisions by PSource in the methods that call this first.
bool TSource::RegleTarifJaune() const
{
    return FAffaire && FData.PSource > 0 && FAffaire->FRecCan.DefVar.IsC15100France && FData.NatSource == 6;
}

float TSource::RatioInMaxValue() const
{
    if (!RegleTarifJaune())
        return 100;
    // The percentage that brings the supply to 250 kVA, cut to two decimals rather than rounded so
    // that the power never passes the limit: 315 kVA gives 79.36 %, or 249.98 kVA. Supplies below
    // 250 kVA are held at 100 %.
    const double r = std::trunc(25000.0 / FData.PSource * 100) / 100;
    return float(r <= 100 ? r : 100);
}

// Returns the load ratio to use, in percent. With verifSeule the proposed ratio is only judged and
// returned unchanged; otherwise the largest admissible ratio replaces it, or 100 when none fits. A
// proposal outside 0 to 100, or equal to 0, counts as 100.
float TSource::GetRatioJaune(bool verifSeule, float propose)
{
    double r = propose > 0 && propose <= 100 ? double(propose) : 100.0;
    double q = r;
    // Outside the rule the ratio passes through without any message.
    if (!RegleTarifJaune())
        return float(r);
    const double ps = FData.PSource;
    // Accepts powers from 37 to 25000 kVA. Above that, the ratio needed would fall under 1 %.
    bool ok = ps >= 37 && 25000.0 / ps >= 1;
    if (ok) {
        q = RatioInMaxValue();
        ok = ps * q / 100 >= kPuissanceMin;
    }
    const QString ref = FData.Repere.text();
    // The verdict goes to the project's warnings: information when the resulting power is within
    // bounds, an error otherwise. The error text suggests q, which is the proposed ratio itself if
    // the supply cannot be adjusted.
    if (verifSeule) {
        const double p = ps * r / 100;
        if (p >= kPuissanceMin && p <= kPuissanceMax)
            FAffaire->Warning(ref, TexteAjuste(r, p), 0, mtInformation);
        else
            FAffaire->Warning(ref, TexteHorsAbonnement(p, q), 0, mtError);
        return float(r);
    }
    // A calculation that opens no window gives its finding to the log.
    const bool sansFenetre = FAffaire->FCalculSansFenetre;
    if (ok) {
        if (sansFenetre)
            FAffaire->Warning(ref, TexteAjuste(q, ps * q / 100), 0, mtInformation);
        else
            MessageDlgEx(TexteAjuste(q, ps * q / 100), mtInformation, btn(mbOK), 0, FAffaire->HostWidget());
        return float(q);
    }
    if (sansFenetre)
        FAffaire->Warning(ref, TexteHorsAbonnement(ps * q / 100, q), 0, mtError);
    else
        MessageDlgEx(TexteHorsAbonnement(ps * q / 100, q), mtError, btn(mbOK), 0, FAffaire->HostWidget());
    // No ratio brings this supply within the subscription, so it is marked for recalculation and
    // put back to full load.
    SetRecalculerSource(true);
    return 100;
}

// Fills the supply with the connection's defaults, only under the French standard. With complet
// false, the power, the length, the voltage drop at the origin and the load ratio already entered
// are kept. The standard names of the sections are refreshed at the end under any standard.
void TSource::InitTarifJaune(bool complet)
{
    if (!FAffaire)
        return;
    TProjectDocument& doc = *FAffaire;
    TRecCan& can = doc.FRecCan;
    if (can.DefVar.IsC15100France) {
        FData.Repere.setText(QStringLiteral("SOURCE"));
        FData.Schema = 2;
        FData.UTransfo = 400;
        FData.UaVide = int16_t(std::nearbyint(double(can.DefVar.COEF_U_VIDE) * 400));
        SetPCCHTMax(500);
        FData.PccHTMin = 500;
        FData.NatSource = 6;
        FData.CaractSource = 2;
        FData.FichierSource.setText(QString());
        FData.UccOuXd = 6;
        FData.Pkrt = FData.Rt = FData.Xt = 0;
        if (complet) {
            FData.DuOrigine = 0;
            FData.PSource = 1000;
            FData.LTRTGBT = 15;
            // The nature and the power must be set before this call, because RegleTarifJaune tests
            // both. With 1000 kVA the ratio comes back as 25 %, giving 250 kVA, and the user is
            // told in a message or in the log.
            FData.RatioIn = GetRatioJaune(false, FData.RatioIn);
        }
        FData.NbSourceMin = FData.NbSourceMax = FData.NbSources = 1;
        FData.LiaisonTrTGBT = TLiaison::tlCableMulti;
        can.CabPol = MULTIPOL;
        FData.CabMode = TModePol::MULTI;
        FData.AmeLiaison = 2;
        FData.MetalSPo = 2;
        FData.PoseG.setText(QStringLiteral("13"));
        FData.ConstrucKan.setText(QString());
        FData.CanaCodeConstTKR.setText(QStringLiteral("ERDF"));
        const QString famille = QStringLiteral("NF C 33-210 H1 XDV-AR (90°C)");
        QString code = QStringLiteral("ERDF");
        if (doc.FerCables)
            code = TFerCables::RelitFerCables(&doc, code, FData.Repere.text());
        FData.CableCodeConstTKR.setText(code.left(5));
        FData.TypKanTr.setText(famille);
        if (doc.FerCables) {
            const uint8_t classe = TFerCables::FindFirstClasseOf(&doc, code, famille);
            FData.CodeCPRCable = classe;
            // A class absent from the cable database for this code and family is marked as forced.
            FData.CodeCPRCableForce = !TFerCables::ClasseExisteDansDB(&doc, code, famille, classe);
        }
        FData.TypKGForce = false;
        FData.KTGForce = true;
        FData.KTG = 1;
        FData.KNGForce = true;
        FData.KNG = 1;
        FData.FreqForce = false;
        FData.Frequence = FreqToCode(can.DefVar.NrmFrequence);
        FData.NbPHGForce = true;
        FData.NbPHG = 1;
        FData.SPHGForce = true;
        FData.SPHG = 240;
        FData.SPhNorme.setText(QStringLiteral("240 mm²"));
        FData.NbNEGforce = true;
        FData.NbNEG = 1;
        FData.SNEGForce = true;
        FData.SNEG = 95;
        FData.SNeNorme.setText(QStringLiteral("95 mm²"));
        FData.STGForce = false;
        FData.STG = 0;
        FData.DUG = FData.DeltaUV = 0;
        // For 1000 kVA at 400 V this is about 1443 A; a ratio of 25 % then leaves about 361 A in
        // InConso.
        FData.INTransfo = float(FData.PSource * 1000.0 / (1.732050807 * FData.UTransfo));
        FData.InConso = FData.INTransfo * FData.RatioIn / 100;
        // The current is referred to the no-load voltage, hence the division by a no-load to
        // nominal ratio. Each branch avoids dividing by zero: a missing coefficient leaves the
        // current as it is, and missing voltages fall back on 1.05.
        if (GroupeA(can.DefVar.CODE_NORME))
            FData.INUaVide = can.COEF_U_VID != 0 ? FData.INTransfo / can.COEF_U_VID : FData.INTransfo;
        else if (FData.UVideTransfo < 1 || FData.UTransfo < 1)
            FData.INUaVide = FData.INTransfo / 1.05f;
        else
            FData.INUaVide = FData.INTransfo / (float(FData.UVideTransfo) / float(FData.UTransfo));
        FData.PrixGen = 0;
        FData.ImpedGforce = false;
        FData.TypeGen = 1;
        FData.NatureAlim = TContenu::tc3PN;
        FData.TypeInstallation = 2;
        FData.TFoncHTMax = FData.TFoncHTMin = 200;
        FData.NBTG = 1;
        FData.CoefDes = 1;
        FData.IsNeCharge = false;
        FData.TypeHarmoniq = 1;
        TCirParal prox = FData.CoefProx;
        // Sets every byte of the proximity coefficients to 1, not each field to the value 1.
        std::memset(&prox, 1, sizeof prox);
        FData.CoefProx = prox;
        FData.KDesequil = 1.0;
        std::bitset<12> exclus;
        FData.NatureAlim = ListPolarite(exclus);
        FData.KCompl = 1.0;
        if (IsNormale()) {
            // The main board is renamed only while no circuit is attached to its present name, as
            // circuits find their board by that name.
            if (doc.Circuits().GetNbCirInTab(FTabAval.TabData.RepTab.text()) == 0)
                FTabAval.TabData.RepTab.setText(QStringLiteral("TABLEAU BT"));
            FTabAval.TabData.ProtTabN = 15;
            FTabAval.TabData.ProtUCN = 1;
        }
    }
    // With the cable catalogue loaded, the section names come from its table and replace the fixed
    // texts above, cut to ten characters.
    if (doc.FerCables) {
        const TStandardSections& s = doc.FerCables->Sections();
        FData.SPhNorme.setText(s.GetSecNorme(FData.SPHG).left(10));
        FData.SNeNorme.setText(s.GetSecNorme(FData.SNEG).left(10));
    }
}

} // namespace fer
