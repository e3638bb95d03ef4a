/*
 * Finds the copper section an earth network would need and checks whether the present one
 * withstands the earth-fault currents. The search sets a trial section on the circuit, turns it
 * into an impedance with one of two models, runs the two verification criteria and corrects the
 * section; it is done once with each model and the larger result is taken. The trials write into
 * the project's shared calculation record, so a guard object saves what they disturb and puts it
 * back. The withstand check is separate: it compares clearing times or limited energies with what
 * k and the section allow.
 */
#include "helpers/protection_kinds.h"
#include "sizing/bare_copper_earth.h"

#include "calcrules/earth_fault_kind.h"
#include "calculation/c_amont.h"
#include "calculation/earth_network.h"
#include "document/project_document.h"
#include "protection/choice_rounding.h"
#include "records/rec_cir.h"
#include "services/main_window_services.h"
#include "sizing/thermal_stress.h"
#include "sizing/verification_services.h"

#include <algorithm>
#include <cmath>

namespace fer {

namespace {

bool Present(const TElementResTerre& e) { return double(e.Long) * double(e.Nbre) * double(e.SectionCu) != 0; }

bool CodeDDR(int code) { return code >= 2 && code <= 5; }

// The runs of a network with the project's default reactance where they have none.
void ReactancesParDefaut(const TProjectDocument& doc, TResTerre& res)
{
    TElementResTerre e = res.CPP1;
    DefautXTeParM(doc, e);
    res.CPP1 = e;
    e = res.CPP2;
    DefautXTeParM(doc, e);
    res.CPP2 = e;
    e = res.CP;
    DefautXTeParM(doc, e);
    res.CP = e;
}

// What the search changes of the project and of the main window's options,
// put back however it ends.
class TEtatRecherche {
public:
    // The values are copied before any is changed. Without a main window there are no options to
    // save, and FAvecAuto stays false so none are written back.
    explicit TEtatRecherche(TProjectDocument& doc)
        : FDoc(doc), FIgnorer(doc.FIgnorerAlerte), FNoter(doc.FNoteRaisons), FLes(doc.FRecCan.LESnecessaire), FErr(doc.FRecCan.IErrDon),
          FR0(doc.FRecCan.R0TeCir), FR1(doc.FRecCan.R1TeCir), FX(doc.FRecCan.XTeCir)
    {
        if (TMainWindowServices* main = MainWindowServices()) {
            FAuto = main->GetCalcAuto();
            FAvecAuto = true;
            TOptCalcAuto muet = FAuto;
            muet.ValiderAlertes = false;
            muet.AvecRapport = false;
            main->SetCalcAuto(muet);
        }
        // The trials' messages are neither shown nor kept as the circuit's reasons.
        doc.FIgnorerAlerte = true;
        doc.FNoteRaisons = false;
        doc.FRecCan.LESnecessaire = false;
        doc.FRecCan.IsCalcSteTheoEnCours = true;
    }
    ~TEtatRecherche()
    {
        FDoc.FIgnorerAlerte = FIgnorer;
        FDoc.FNoteRaisons = FNoter;
        FDoc.FRecCan.LESnecessaire = FLes;
        FDoc.FRecCan.IErrDon = FErr;
        FDoc.FRecCan.R0TeCir = FR0;
        FDoc.FRecCan.R1TeCir = FR1;
        FDoc.FRecCan.XTeCir = FX;
        FDoc.FRecCan.IsCalcSteTheoEnCours = false;
        if (FAvecAuto)
            if (TMainWindowServices* main = MainWindowServices())
                main->SetCalcAuto(FAuto);
    }
    TEtatRecherche(const TEtatRecherche&) = delete;
    TEtatRecherche& operator=(const TEtatRecherche&) = delete;

private:
    TProjectDocument& FDoc;
    bool FIgnorer, FNoter, FLes;
    int32_t FErr;
    float FR0, FR1, FX;
    TOptCalcAuto FAuto{};
    bool FAvecAuto = false;
};

struct TResultatRecherche {
    double section = 0;
    int iterations = 0;
};

// One search of the section with one impedance model: the trial section goes
// up while a criterion fails, down by half steps once they pass.
TResultatRecherche Recherche(TProjectDocument& doc, TRecCir& rec, void (*modele)(const TProjectDocument&, TResTerre&))
{
    // From 1 mm² with a step of 10, a failure at 1 leads to 11; a pass there halves the step to 5
    // and tries 6. If 6 fails, the step stays 5 and 11 is tried again, this time leading to 8.5
    // with a step of 2.5. When even 1 passes, the next trial is 0.01, the floor.
    TRecCan& can = doc.FRecCan;
    const TVerifServices& sv = VerifServices();
    double h = 10.0, p = 1.0;
    rec.ReseauTerre.SteTheo = 1.0f;
    TErreursSignalees deja;
    deja.set(0);
    bool drapeau = false;
    int c = 0;
    // The steps double every 11 failures and halve on success: the search
    // ends long before this bound, which only guards against a criterion that
    // answers at random.
    for (int tour = 0; tour < 100000; ++tour) {
        TResTerre res = rec.ReseauTerre;
        modele(doc, res);
        rec.ReseauTerre = res;
        can.XTeCir = res.Xte;
        can.R0TeCir = res.Rte;
        can.R1TeCir = float(double(res.Rte) * doc.FOptCalc.OptCalcCab.KRho1Te);
        // A criterion that cannot be run counts as failing.
        int t = 1, u = 1;
        if (sv.CritereCourtCircuit)
            t = sv.CritereCourtCircuit(doc, rec, drapeau, deja);
        else
            ServiceAbsent(doc, rec, "le critère de court-circuit");
        // With NonAssSurchCCC set, code 5 of the short-circuit criterion counts as a pass.
        if (t == 5 && rec.CirOptions.NonAssSurchCCC)
            t = 0;
        if (sv.CriterePersonnes)
            u = sv.CriterePersonnes(doc, rec, deja, drapeau);
        else
            ServiceAbsent(doc, rec, "le critère de protection des personnes");
        if (can.LESnecessaire)
            u = 0;
        double s = rec.ReseauTerre.SteTheo;
        if (t != 0 || u != 0) {
            if (c > 10) {
                h *= 2;
                c = 0;
            }
            s += h;
        } else {
            h = std::max(h / 2, 0.01);
            s = std::max(s - h, 0.01);
        }
        rec.ReseauTerre.SteTheo = float(s);
        ++c;
        // p is the section just tried. The tolerance sits just above the smallest step of 0.01, so
        // float rounding does not keep the search going. A trial above 1200 also ends it.
        if (std::fabs(p - double(rec.ReseauTerre.SteTheo)) <= 0.0105 || p > 1200)
            return {p, c};
        p = rec.ReseauTerre.SteTheo;
    }
    return {p, 100000};
}

} // namespace

void CalculRXResTerreMoyen(const TProjectDocument& doc, TResTerre& res)
{
    if (res.TypeResTerre != TTypeReseauTerre::rt_CuNuTe)
        return;
    res.Rte = 0;
    res.Xte = 0;
    ReactancesParDefaut(doc, res);
    int g = 0, nombres = 0;
    double reactances = 0, longueurs = 0;
    for (const TElementResTerre e : {res.CPP1, res.CPP2, res.CP}) {
        if (!Present(e))
            continue;
        ++g;
        nombres += e.Nbre;
        reactances += e.XTeParM;
        longueurs += e.Long;
    }
    if (g == 0)
        return;
    // Integer division: runs of 2 and 3 conductors give 5 / 2 = 2. With lengths of 30 m and 50 m,
    // the resistance is then that of 80 m over two conductors of the trial section.
    const int n = nombres / g;
    const double x = reactances / g;
    // No mean number of conductors or no trial section: no impedance to give.
    if (n <= 0 || !(res.SteTheo > 0))
        return;
    res.Rte = float(double(doc.FRecCan.DefVar.R0_20_CU) / 1000.0 * longueurs / n / double(res.SteTheo));
    res.Xte = float(longueurs * (x / 1000.0) / n);
}

void CalculRXResTerreTheo(const TProjectDocument& doc, TResTerre& res)
{
    if (res.TypeResTerre != TTypeReseauTerre::rt_CuNuTe)
        return;
    res.Rte = 0;
    res.Xte = 0;
    ReactancesParDefaut(doc, res);
    const double m = SectionMinResTerre(res);
    bool substitue = false;
    double rte = 0, xte = 0;
    for (const TElementResTerre e : {res.CP, res.CPP2, res.CPP1}) {
        if (!Present(e))
            continue;
        double s = e.SectionCu;
        // The flag lets one run take the trial section when several tie: with CP at 2 × 16 and
        // CPP1 at 1 × 32, CP comes first in the loop and takes it, while CPP1 keeps its 32.
        if (m > 0 && !substitue && double(e.Nbre) * double(e.SectionCu) == m) {
            s = res.SteTheo;
            substitue = true;
        }
        const double ns = double(e.Nbre) * s;
        if (ns > 0)
            rte += double(doc.FRecCan.DefVar.R0_20_CU) / 1000.0 * e.Long / ns;
        if (e.Nbre >= 1)
            xte += double(e.XTeParM) / 1000.0 * e.Long / e.Nbre;
    }
    res.Rte = float(rte);
    res.Xte = float(xte);
}

double TempsAdmTerre(TProjectDocument& doc, const TRecCir& rec, double current)
{
    if (!(current > 0))
        return 5;
    const double k = doc.FOptCalc.OptCalcCab.KI2tTe;
    const double s = SectionCuResTerre(doc, rec.ReseauTerre);
    if (!(k > 0)) {
        ServiceAbsent(doc, rec, "le coefficient k du conducteur de terre nu");
        return 0;
    }
    if (!(s > 0))
        return 0;
    // With k = 100, S = 25 and I = 2000 the ratio is 1.25 and the time 1.5625 s; at 1000 A the
    // 6.25 s are cut to 5.
    const double r = k * s / current;
    return std::min(5.0, r * r);
}

void CalculSectionTerreTheo(TProjectDocument& doc, TRecCir& rec)
{
    if (rec.ReseauTerre.TypeResTerre != TTypeReseauTerre::rt_CuNuTe)
        return;
    rec.ReseauTerre.SteTheo = 0;
    TRecCan& can = doc.FRecCan;
    const int kind = TypeProtDefaut(doc, rec);
    TMainWindowServices* main = MainWindowServices();
    const bool comparaison = main && main->CompareVersion();
    if (comparaison) {
        can.SteUCTheo = 0;
        can.SteCCMinTheo = 0;
        can.SteCCMaxTheo = 0;
    }
    if (kind == 1)
        return;
    TResultatRecherche premiere, seconde;
    {
        // The block ends before the messages below: while the guard lives, FIgnorerAlerte is set
        // and they would be silenced.
        const TEtatRecherche etat(doc);
        const TRecCir copie = rec;
        rec.DataForc.NBCPHForce = true;
        rec.DataForc.SPHForce = true;
        rec.DataForc.ProtecForce = true;
        premiere = Recherche(doc, rec, &CalculRXResTerreMoyen);
        seconde = Recherche(doc, rec, &CalculRXResTerreTheo);
        // The trials work on the circuit itself, so the whole record is put back, Force flags
        // included, before the one result is stored.
        rec = copie;
        rec.ReseauTerre.SteTheo = float(std::max(premiere.section, seconde.section));
    }
    if (premiere.iterations >= 100 || rec.ReseauTerre.SteTheo > 1200) {
        const QString mark = rec.DataSais.RepCir.text();
        // In comparison the value that failed stays in SteTheo and is shown in the message;
        // otherwise it is set to 0, so that it cannot be taken for a section found.
        if (comparaison) {
            doc.Warning(mark,
                        QStringLiteral("Résolution de S théorique impossible. Nombre d'itérations = %1, Ste théo = "
                                       "%2 mm².Augmenter Nbre x Sph et/ou le nbre de(s) conducteur(s) de terre")
                            .arg(premiere.iterations)
                            .arg(double(rec.ReseauTerre.SteTheo), 0, 'f', 3),
                        0, mtWarning);
        } else {
            doc.Warning(mark,
                        QStringLiteral("Résolution de S théorique impossible.Augmenter nbre Ph × S ph et/ou le nbre "
                                       "de(s) conducteur(s) de terre en parallèle"),
                        0, mtWarning);
            rec.ReseauTerre.SteTheo = 0;
        }
    }
}

int VerifContrainteTerre(TProjectDocument& doc, TRecCir& rec, int mode)
{
    TRecCan& can = doc.FRecCan;
    const double id = rec.CtrlX1.ID;
    if (!rec.IsCalcCC || !(rec.DataSais.Longueur > 3) || id == 0)
        return 0;
    const double ia = double(rec.DataForc.INCC) * can.TolCCDisj;
    const double s = SectionCuResTerre(doc, rec.ReseauTerre);
    const double k = doc.FOptCalc.OptCalcCab.KI2tTe;
    // 0 stands for an unknown k or section, which the energy tests below take as a failure.
    const double k2s2 = k > 0 && s > 0 ? (k * s) * (k * s) : 0;
    const int kind = can.ProtFictiveCir;
    const bool avecLim = doc.FOptCalc.OptCalcProt.AvecLim;
    bool sousMagnetique;
    // The margin is a hundred-thousandth of the threshold: at 1000 A, 999.995 A does not count as
    // below it, 999.98 A does.
    if (can.RemediationUc & 8)
        sousMagnetique = false;
    else if (IsFuseKind(kind))
        sousMagnetique = true;
    else
        sousMagnetique = id < ia - ia * 0.001 / 100;

    // 1 and 2 are working states: 1 is the circuit's own fault current, returned as 5 at the end,
    // and 2 the upstream one. In modes other than 4, t stays 0 and the first comparison is
    // skipped.
    int r = 0;
    double t = 0;
    if (mode == 4) {
        // A clearing time that cannot be read is not within 5 s.
        if (!TempsDispositif(doc, rec, 14, id, t) || t > 5) {
            r = 1;
            t = 0;
        }
    }
    if (t > 0) {
        if (avecLim) {
            // An unknown energy or k withstands nothing.
            const double e = EnergieLimitee(doc, rec, t, id);
            if (!(e > 0) || !(k2s2 > 0) || k2s2 < e)
                r = 1;
        } else if (TempsAdmTerre(doc, rec, id) < t) {
            r = 1;
        }
    }
    if (rec.DataHors.IfMax > 0 && r < 2 && IsBreakerKind(kind)) {
        const double iff = ZAmont(doc, rec, 3);
        const TCAmont* amont = doc.Amont();
        const uint8_t base = rec.DataSais.ProtBase;
        // The circuit's own device gives the time unless ProtBase is 0 or 11 to 15; even then it
        // does when the upstream minimum and maximum counts are equal. With ProtBase 12 and counts
        // of 1 and 2, the time is read upstream.
        const bool propre = !(base == 0 || (base >= 11 && base <= 15)) ||
                            (amont && amont->FData.NbreMinProtParalA == amont->FData.NbreMaxProtParalA);
        double t2 = -1;
        if (propre) {
            if (!TempsDispositif(doc, rec, 14, iff, t2))
                t2 = -1;
        } else {
            t2 = TempsCoupureAmont(doc, iff);
        }
        // Setting 2 here replaces an earlier 1, so the upstream failure is the one reported.
        if (!(ia > rec.DataHors.IfMax)) {
            if (!(t2 >= 0)) {
                r = 2; // no clearing time at the upstream fault current: not shown to withstand
            } else if (avecLim) {
                const double e2 = EnergieLimitee(doc, rec, t2, iff);
                if (!(e2 > 0) || !(k2s2 > 0) || e2 > k2s2)
                    r = 2;
            } else if (ArrondiSup(3, TempsAdmTerre(doc, rec, iff)) < t2) {
                r = 2;
            }
        }
    }
    if (r == 2 && rec.CirOptions.NonAssSurchCCC) {
        can.SPHI2tMaxX = rec.DataForc.SPH;
        can.NBCPHI2tMaxX = rec.DataForc.NBCPH;
    }
    // Mode 5 skips this test; there a current below the threshold fails through the next one, when
    // NonAssSurchCCC is set.
    if (mode != 5 && !IsFuseKind(kind) && r != 1 && r != 2 && sousMagnetique)
        r = 1;
    // A missing limitation curve leaves the state as the energy of the
    // clearing time decided it (told once in the log): a failure stays one.
    if (r == 0 && !IsFuseKind(kind) && sousMagnetique && rec.CirOptions.NonAssSurchCCC)
        r = 1;
    if (r == 1)
        r = 5;
    // A protection code of 2 to 5, on the circuit or upstream, lifts state 5. State 2 is left
    // standing.
    const TCAmont* amont = doc.Amont();
    if (r == 5 && (CodeDDR(rec.DataSais.ProtUC) || (amont && CodeDDR(amont->FData.ProtUCA))))
        r = 0;
    return r;
}

} // namespace fer
