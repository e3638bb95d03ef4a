// The incoming side of the main board a supply feeds: the board aligned on
// the supply (voltage, earthing, contents, conductors), the supply's fault
// currents copied into the board's fields of the supply's side, and the
// available current of the board.
#include "sources/source.h"

#include "helpers/misc_helpers.h"

#include "boards/current_sums.h"
#include "calcrules/earthing_systems.h"
#include "calculation/small_routines.h"
#include "document/project_document.h"
#include "protection/breaker_steps.h"
#include "protection/choice_context.h"
#include "sources/source_rules.h"

#include <algorithm>
#include <cmath>

namespace fer {

using namespace source_rules;

namespace {

// The fault currents of one side of a board.
struct TIkTableau {
    float ICC1 = 0, ID = 0, IfMin = 0, DUamont = 0, Ik3Min = 0;
    float Ik2Min = 0, Ik2Max = 0, ICCMaxTri = 0, ICCMaxMono = 0;
    float IpMono = 0, IpPE = 0, Ip = 0, IpLim = 0, KAsym = 0, KAsymMono = 0, KAsymPE = 0;
    // False leaves the board's Ip2 and KAsym2 as they were; every other value of the struct is
    // written whatever it holds, zeros included.
    bool AvecIp2 = false;
    float Ip2 = 0, KAsym2 = 0;
};

// Writes one set of values into either the S fields (secours) or the N fields of the board, so
// calculating one supply leaves the other's currents intact. The two branches mirror each other: a
// value added to TIkTableau has to be stored in both.
void EcritIkTableau(TRecTab& t, bool secours, const TIkTableau& v)
{
    if (secours) {
        t.NSData.ICC1TabS = v.ICC1;
        t.NSData.IDTabS = v.ID;
        t.IfMinS = v.IfMin;
        t.NSData.DUamontTabS = v.DUamont;
        t.CalculASI.Ik3MinS = v.Ik3Min;
        t.Ik2MinS = v.Ik2Min;
        t.TabEx.Ik2MaxS = v.Ik2Max;
        t.NSData.ICCMaxTabTriS = v.ICCMaxTri;
        t.NSData.ICCMaxTabMonoS = v.ICCMaxMono;
        t.ICrete.IpMonoS = v.IpMono;
        t.ICrete.IpPES = v.IpPE;
        t.TabEx.IpS = v.Ip;
        t.TabEx.IpLimS = v.IpLim;
        t.TabEx.KAsymS = v.KAsym;
        t.ICrete.KAsymMonoS = v.KAsymMono;
        t.ICrete.KAsymPES = v.KAsymPE;
        if (v.AvecIp2) {
            t.Ip2S = v.Ip2;
            t.KAsym2S = v.KAsym2;
        }
    } else {
        t.NSData.ICC1TabN = v.ICC1;
        t.NSData.IDTabN = v.ID;
        t.IfMinN = v.IfMin;
        t.NSData.DUamontTabN = v.DUamont;
        t.CalculASI.Ik3MinN = v.Ik3Min;
        t.Ik2MinN = v.Ik2Min;
        t.TabEx.Ik2MaxN = v.Ik2Max;
        t.NSData.ICCMaxTabTriN = v.ICCMaxTri;
        t.NSData.ICCMaxTabMonoN = v.ICCMaxMono;
        t.ICrete.IpMonoN = v.IpMono;
        t.ICrete.IpPEN = v.IpPE;
        t.TabEx.IpN = v.Ip;
        t.TabEx.IpLimN = v.IpLim;
        t.TabEx.KAsymN = v.KAsym;
        t.ICrete.KAsymMonoN = v.KAsymMono;
        t.ICrete.KAsymPEN = v.KAsymPE;
        if (v.AvecIp2) {
            t.Ip2N = v.Ip2;
            t.KAsym2N = v.KAsym2;
        }
    }
}

} // namespace

// Zero stands for a current that does not exist, so it must not win the comparison: 0 and 850 give
// 850, 900 and 850 give 850. The result is 0 only when both are 0, or when a negative value is not
// in play and nothing was calculated.
double TSource::MinNonNul(double a, double b)
{
    if (a == 0)
        return b;
    if (b == 0)
        return a;
    return std::min(a, b);
}

// The last three values are narrowed to float and reduced by MinPositif3 first; a is then compared
// with that result, and a zero on either side gives way to the other.
double TSource::MinNonNul4(double a, double b, double c, double d)
{
    return MinNonNul(a, MinPositif3(float(b), float(c), float(d)));
}

// Needs a project, since FAffaire is used without a test. Voltages and earthing go into the board
// first because GetPolariteAmont receives the board; the contents it returns then decide the
// phases, the UPS alignment and the conductors, in that order.
void TSource::MajTableauAval()
{
    TProjectDocument& doc = *FAffaire;
    doc.FRecCan.CabPol = UNIPOL;
    TRecTab& t = FTabAval;
    t.TabData.UsTab = FData.UTransfo;
    t.TabData.U0Tab = FData.UaVide;
    const TContenu c = FData.NatureAlim;
    t.TabData.TabNeutre = FData.Schema;
    const TContenu contenu = GetPolariteAmont(doc, t, c, IsSecours());
    t.HorsData.ContenuTab = contenu;
    // The phases of the board's conductors, whichever of its supplies
    // calculates last.
    if (doc.ModifInterdite())
        t.HorsData.RepartiPhase.setText(QString());
    else
        t.HorsData.RepartiPhase.setText(PhaseNeutre(contenu) ? QStringLiteral("1")
                                                             : (Biphase(contenu) ? QStringLiteral("12")
                                                                                 : QStringLiteral("123")));
    // The UPS is aligned when its output contents differ from the board's. The comparison that
    // clears the catalogue reference has to come before the assignments below, which make both
    // sides equal.
    if (t.HorsData.ASI_Oui && FAsiAval.AsiData.ContenuSortie != contenu) {
        TDataAsi& a = FAsiAval.AsiData;
        if (!a.HorsCataLogue && (a.ASI_Un != t.TabData.UsTab || a.RegNeSortie != t.TabData.TabNeutre ||
                                 a.ContenuEntree != contenu))
            a.ASI_Reference.setText(QString());
        a.ASI_Un = t.TabData.UsTab;
        a.RegNeSortie = t.TabData.TabNeutre;
        a.ContenuEntree = contenu;
        a.ContenuSortie = contenu;
        FAsiAvalChanged = true;
        // A catalogue UPS left without a reference, or any UPS with zero power, raises data error
        // 126. CalculTableauAval looks at IErrDon and skips the magnetic setting while an error
        // stands.
        if ((!a.HorsCataLogue && a.ASI_Reference.isEmpty()) || a.ASI_Puissance == 0)
            doc.FRecCan.IErrDon = 126;
    }
    // Runs last because it reads the contents and the phase text settled above, and turns them
    // into the board's phase, neutral, PE and PEN conductors.
    const TSchemaLiaison sl = DecodeSchemaLiaison(9, contenu, t.HorsData.RepartiPhase.text());
    t.HorsData.TabPhase = sl.phase;
    t.HorsData.TabAvecN = sl.neutre;
    t.HorsData.TabAvecT = sl.pe;
    t.HorsData.TabAvecPEN = sl.pen;
}

// Three cases: a board without UPS drops the record, a UPS outside the catalogue only follows the
// board's voltage, contents and earthing, and a catalogue UPS is built anew. The changed flag is
// raised in all three, even when the record ends up the same.
void TSource::MajAsiAval()
{
    FAsiAvalChanged = true;
    const TRecTab& t = FTabAval;
    // Taken by value on purpose: InitRecASI rewrites FAsiAval further down, and the previous
    // counts are still read from this copy afterwards.
    const TDataAsi a = FAsiAval.AsiData;
    if (!t.HorsData.ASI_Oui) {
        // A record bearing no board GUID belongs to no board and is left alone.
        if (!a.GUIDTab.isEmpty())
            FAsiAval = TRecASI{};
        return;
    }
    if (a.HorsCataLogue) {
        TDataAsi b = a;
        b.ASI_Un = t.TabData.UsTab;
        b.ContenuEntree = b.ContenuSortie = t.HorsData.ContenuTab;
        b.RegNeSortie = t.TabData.TabNeutre;
        FAsiAval.AsiData = b;
        return;
    }
    // A catalogue UPS is made again for the board; what does not depend on the
    // board (isolation, safety supply, its duration) and its counts stay.
    InitRecASI(t.TabEx.GUID.text(), t.TabData.RepTab.text(), t.TabData.UsTab, t.HorsData.ContenuTab,
               t.TabData.TabNeutre, a.WithIsoGalva, FAffaire->FOptCalc.NameCons.CatalogueASI.text(),
               a.VitalAlimSecours, a.VitalDureeFonct, FAsiAval);
    // A count of 0 means none had been set, so the counts from InitRecASI stand.
    if (a.ASI_Nbre != 0) {
        TDataAsi b = FAsiAval.AsiData;
        b.ASI_Nbre = a.ASI_Nbre;
        b.ASI_NbreMin = a.ASI_NbreMin;
        b.ASI_NbreMax = a.ASI_NbreMax;
        FAsiAval.AsiData = b;
    }
}

// Gathers the supply's results, stores them on the chosen side of the board and returns the
// smallest non-zero fault current, which the magnetic setting must still trip on. The names do not
// line up: the board's ID comes from IfMaxG and its IfMin from IDG.
double TSource::CopieIkTableau(bool secours)
{
    TIkTableau v;
    const TContenu c = FData.NatureAlim;
    v.ICC1 = FData.ICCMonoG;
    v.ID = FData.IfMaxG;
    v.IfMin = FData.IDG;
    v.DUamont = FData.DUG;
    v.Ik3Min = FData.Ik3MinG;
    if (TriOuBiphase(c)) {
        // For source nature 8 the single-phase current serves as the two-phase minimum and no
        // two-phase maximum is given.
        if (FData.NatSource == 8) {
            v.Ik2Min = FData.ICCMonoG;
            v.Ik2Max = 0;
        } else {
            v.Ik2Min = FData.Ik2MinG;
            v.Ik2Max = FData.Ik2MaxG;
        }
    }
    // With phase and neutral only, there is no three-phase current. The supply's own FKAsymPh and
    // FIpPh are cleared too, and this has to happen before they are copied into v below.
    if (PhaseNeutre(c)) {
        v.ICCMaxTri = 0;
        FKAsymPh = 0;
        FIpPh = 0;
    } else {
        v.ICCMaxTri = FData.ICCMaxG;
    }
    v.ICCMaxMono = FData.ICCMaxMonoG;
    v.IpMono = FIpNe;
    v.IpPE = FIpPe;
    v.Ip = FIpPh;
    // The same peak divided by a thousand: 25000 is stored as 25.
    v.IpLim = FIpPh / 1000;
    v.KAsym = FKAsymPh;
    v.KAsymMono = FKAsymNe;
    v.KAsymPE = FKAsymPe;
    if (TriOuBiphase(c)) {
        v.AvecIp2 = true;
        // The two-phase peak is √3/2 of the phase peak: 40000 gives about 34641. The asymmetry
        // factor is the same for both.
        v.Ip2 = float(std::sqrt(3.0) * v.Ip / 2);
        v.KAsym2 = v.KAsym;
    }
    EcritIkTableau(FTabAval, secours, v);
    return MinNonNul4(FData.Ik3MinG, FData.Ik2MinG, FData.IDG, v.ICC1);
}

// Adjusts the magnetic setting of the main breaker on this supply's side. Nothing happens for a
// device that is not a breaker, for a forced protection or for choice modes 2 and 3. FProtBase
// must already hold the board's protection code.
void TSource::ReglageMagnetiqueTGBT(bool secondePasse, double iMin)
{
    const bool s = IsSecours();
    TTabNSData& ns = FTabAval.NSData;
    const uint8_t code = FProtBase;
    const bool disjoncteur = code == 1 || code == 2 || code == 3 || code == 5 || code == 6 || code == 10 || code == 17;
    const bool force = s ? bool(ns.ProtecForceS) : bool(ns.ProtecForceN);
    const uint8_t mode = s ? ns.ModeChoixProtecS : ns.ModeChoixProtecN;
    if (!disjoncteur || force || mode == 2 || mode == 3)
        return;
    const double incc = s ? ns.INCCProtS : ns.INCCProtN;
    // The second pass starts from the setting already stored instead of the fault current passed
    // in.
    if (secondePasse)
        iMin = incc;
    TProjectDocument& doc = *FAffaire;
    const QString fichier = (s ? ns.FicConstTS : ns.FicConstTN).text();
    const QString ref = (s ? ns.RefInterneS : ns.RefInterneN).text();
    const double ir = s ? ns.InSurchProtS : ns.InSurchProtN;
    TChoiceContext ctx(doc);
    // The -1 values mark a range not found; the test after the first call relies on them.
    double k = 1.2, mini = -1, maxi = -1;
    const int num = doc.FRecCan.NumPRCC;
    // A positive record number identifies the device by itself, so the reference is passed empty.
    const QString parRef = num > 0 ? QString() : ref;
    double reglage = GetReglagesMagDisj(ctx.Files, nullptr, fichier, parRef, num, code, ir, iMin, k, mini, maxi);
    // A device missing from its file keeps the setting its choice gave it.
    if (mini < 0 && maxi < 0)
        return;
    // The setting the smallest fault current still trips with the device's
    // tolerance, fitted to the device's range and steps.
    if (k > 0 && iMin > 0)
        reglage = GetReglagesMagDisj(ctx.Files, nullptr, fichier, parRef, num, code, ir, iMin / k, k, mini, maxi);
    // Written as a negation so that a NaN is refused along with zero and negative values; the
    // stored setting then stays.
    if (!(reglage > 0) || !std::isfinite(reglage))
        return;
    if (s)
        ns.INCCProtS = float(reglage);
    else
        ns.INCCProtN = float(reglage);
}

// With choisir false, only the earthing and the current balance are refreshed. Otherwise the
// protection is chosen first, the fault currents are copied next and the magnetic setting is
// fitted last, as it needs both. The code from ChoixProtTGBT is returned, or 0 when no choice was
// made.
uint8_t TSource::CalculTableauAval(bool choisir, bool secondePasse)
{
    TProjectDocument& doc = *FAffaire;
    const bool s = IsSecours();
    doc.FRecFer.Amont = TTRec::from(FTabAval);
    if (FCalculable)
        FProtBase = s ? FTabAval.TabData.ProtTabS : FTabAval.TabData.ProtTabN;
    uint8_t result = 0;
    if (choisir) {
        result = ChoixProtTGBT();
        // The forced flag is lifted on the second pass before ReglageMagnetiqueTGBT runs, since
        // that method returns at once for a forced protection.
        if (secondePasse) {
            if (s)
                FTabAval.NSData.ProtecForceS = false;
            else
                FTabAval.NSData.ProtecForceN = false;
        }
        if (result == 2 || result == 4)
            doc.FDistribARecalculer = true;
        FData.ARecalculer = doc.FRecCan.IErrDon != 0;
        double iMin = CopieIkTableau(s);
        if (FCalculable && doc.FRecCan.IErrDon == 0)
            ReglageMagnetiqueTGBT(secondePasse, iMin);
        // Set only after the adjustment above; raised earlier, the flag would have prevented it.
        if (result == 4) {
            if (s)
                FTabAval.NSData.ProtecForceS = true;
            else
                FTabAval.NSData.ProtecForceN = true;
        }
    }
    FTabAval.TabData.TabNeutre = FData.Schema;
    // Two sources of 360.8 A authorise 721.6 A; with 500 A already drawn, 222 A remain after
    // rounding. The remainder goes negative when the board draws more than is authorised.
    const double autorise = double(FData.NbSourceMax) * FData.InConso;
    if (s) {
        FTabAval.BilanSecours.IAutoriseTabS = float(autorise);
        FTabAval.BilanSecours.IDispoTabS = float(std::nearbyint(autorise - FTabAval.BilanSecours.SigmaITabS));
    } else {
        FTabAval.BilanData.IAutoriseTab = float(autorise);
        FTabAval.BilanData.IDispoTab = float(std::nearbyint(autorise - FTabAval.BilanData.SigmaITab));
    }
    return result;
}

} // namespace fer
