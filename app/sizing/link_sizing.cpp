/*
 * Sizes one link in passes: CalculSectionsLiaison tidies the entered forcings, then each pass
 * selects candidate sections, applies the criteria, arbitrates and may change the cable kind,
 * which asks for another pass. Results travel through the project's FRecCan, which holds counts,
 * sections and catalogue positions, and the error code IErrDon that decides whether later criteria
 * still run. Its table DtaCons2.vChoixSec keeps a section per criterion and number in parallel for
 * the steps after the criteria. A circuit ends with InitSectionsForcees, a supply link with
 * ReporteCritereI.
 */
#include "sizing/link_sizing.h"

#include "calcrules/guide_c15500.h"
#include "calcrules/install_tables.h"
#include "calcrules/required_current.h"
#include "calcrules/temperature_factors.h"
#include "calcrules/theoretical_section.h"
#include "catalogues/cable_results.h"
#include "catalogues/fer_cables.h"
#include "document/project_document.h"
#include "records/rec_cir.h"
#include "sizing/cable_kind.h"
#include "sizing/criteria_choice.h"
#include "sizing/current_criterion.h"
#include "sizing/neutral_sizing.h"
#include "sizing/persons_criterion.h"
#include "sizing/short_circuit_criterion.h"
#include "sizing/upstream_impedance_reuse.h"

#include <cmath>

namespace fer {

namespace {

bool InList(int v, std::initializer_list<int> l) { return std::find(l.begin(), l.end(), v) != l.end(); }

// Standards for which a required minimum section does not lead to BasculeUnipolaire: code 20 falls
// in the first range and gives true, code 1 is in no range or list and gives false.
bool NormeSansBascule(int code)
{
    if ((code >= 16 && code <= 37) || (code >= 201 && code <= 205))
        return true;
    return InList(code, {3, 4, 6, 7, 8, 10, 11, 12, 14, 40, 41, 44, 45, 46, 47, 82, 89, 90, 97, 98, 105, 106, 109,
                         111, 114, 116, 117, 124, 125, 128, 226, 227});
}

// The options and the minimum section of the circuit come back on every exit.
struct TRestaure {
    TProjectDocument& doc;
    TRecCir& rec;
    TOptCalcul options;
    float sectionMin;
    ~TRestaure()
    {
        doc.SetOptCalcTemp(options);
        rec.DataHors.SectionMin = sectionMin;
    }
};

} // namespace

void NeutreSeparePourCalcul(const TRecCir& rec, TCirResultForc& forc)
{
    // The separate neutral goes through the same routine as the phases, so its values are put in
    // the phase slots of a fresh record. For a PEN they come from the PE slots.
    forc = TCirResultForc{};
    const TCirResultForc& d = rec.DataForc;
    const bool pen = rec.DataSais.CabContenu == TContenu::tc3PPEN;
    const bool nbForce = pen ? bool(d.NBCPEForce) : bool(d.NBCNForce);
    if (nbForce) {
        forc.NBCPH = d.NBCPH;
        forc.SPH = d.SPH;
        return;
    }
    // Reached only when the count is not forced, so just the section's forcing flag is carried
    // over: a neutral forced to 50 mm² gives SPHForce true and SPH 50.
    forc.NBCPH = pen ? d.NBCPE : d.NBCN;
    forc.SPHForce = pen ? d.SPEForce : d.SNForce;
    forc.SPH = pen ? d.SPE : d.SN;
}

void ReporteCritereI(TProjectDocument& doc, TRecCir& rec)
{
    TRecCan& can = doc.FRecCan;
    const int th = rec.DataSais.TypeHarmoniq;
    // A neutral that governs the sizing takes its section from its own row of the table, at a
    // count checked to be above zero before it is used as an index. The phase fields are left as
    // they stand here.
    if (th != 1 && th != 2 && IsNeutreDimensionnant(doc, th, can.CabPol, rec.CtrlX1.ProtNeutre)) {
        can.NBCNX = rec.DataForc.NBCPHForce ? int16_t(rec.DataForc.NBCN) : can.NBCPHX;
        can.SNX = can.NBCNX > 0 ? float(can.DtaCons2.vChoixSec(lcsNeutre, can.NBCNX).Sec) : 0.0f;
    } else {
        can.NBCNX = can.NBCPHX = can.NBCI;
        can.SNX = can.SPHX = can.SI;
        can.NumCabN = can.NumCab = can.NumCabIN;
    }
    CopieResultatsCable(doc, rec);
}

void InitSectionsForcees(TProjectDocument& doc, TRecCir& rec, bool phNeSeulement)
{
    if (!doc.FerCables)
        return;
    TRecCan& can = doc.FRecCan;
    TFerCables& cables = *doc.FerCables;
    const TStandardSections& s = cables.Sections();
    const auto position = [&](double section, bool force, bool pe) {
        return s.GetNumSectNorme(section, force, pe, {});
    };
    TCirResultForc& f = rec.DataForc;
    if (!(f.SPH > 0.001f)) {
        can.NumCab = 1;
        can.SPHX = float(s.GetSectIdxNormeReel(1));
        f.SPH = can.SPHX;
    }
    if (can.NumCab == 0)
        can.NumCab = position(f.SPH, f.NBCPHForce, false);
    const float sminRed = cables.Constante(rec.DataSais.AmeCable == 1 || rec.DataSais.AmeCable == 3
                                               ? TFerCables::cteSMinRedCu
                                               : TFerCables::cteSMinRedAl);
    const bool france = can.DefVar.IsC15100France;
    // The neutral, then the PE, on the same rules.
    const auto conducteur = [&](bool pe) {
        float& sx = pe ? can.SPEX : can.SNX;
        int32_t& num = pe ? can.NumCabPE : can.NumCabN;
        bool& reduit = pe ? can.PEReduit : can.CondNReduit;
        const bool sForce = pe ? bool(f.SPEForce) : bool(f.SNForce);
        const bool nForce = pe ? bool(f.NBCPEForce) : bool(f.NBCNForce);
        const float sec = pe ? float(f.SPE) : float(f.SN);
        if (!(sec > 0.001f)) {
            num = 1;
            sx = float(s.GetSectIdxNormeReel(1));
            if (pe)
                f.SPE = sx;
            else
                f.SN = sx;
        }
        if (num == 0)
            num = position(pe ? double(f.SPE) : double(f.SN), nForce, pe);
        const float sph = f.SPH;
        const float sc = pe ? float(f.SPE) : float(f.SN);
        // The 0.5 mm² margin keeps a small difference between real sections from counting as a
        // reduction: beside a 35 mm² phase, a forced 16 is below 34.5 and is reduced, a forced
        // 34.8 is not.
        if (sForce)
            reduit = sc < sph - 0.5f;
        else if (france && sc > 0 && sc < sph && sph <= sminRed) {
            // Small phases allow no reduction under the French rule: with a threshold of 16, an
            // unforced 6 mm² neutral beside a 10 mm² phase goes back to SPHX.
            reduit = false;
            sx = can.SPHX;
        } else if (reduit)
            sx = float(s.GetSecRedNormeReel(sph, false));
        if (reduit)
            num = position(sc, nForce, pe);
    };
    if (can.NPresent || can.PENPresent)
        conducteur(false);
    if (!phNeSeulement && (can.TPresente || can.PENPresent))
        conducteur(true);
}

bool CalculSectionsLiaison(TProjectDocument& doc, TRecCir& rec, bool& choix, TErreursSignalees& deja,
                           uint8_t& critere, int liaison, uint8_t option)
{
    TRecCan& can = doc.FRecCan;
    // Must be built before the PEN minimum below overwrites SectionMin, otherwise the destructor
    // would put back the changed value.
    TRestaure restaure{doc, rec, doc.FOptCalc, rec.DataHors.SectionMin};
    // The criteria of every pass ask for the same upstream impedances.
    const TUpstreamImpedanceScope impedances;
    const float sectionMinInit = rec.DataHors.SectionMin;
    const TContenu c = rec.DataSais.CabContenu;
    if (c == TContenu::tc3PPEN)
        rec.DataHors.SectionMin = rec.DataSais.AmeCable == 1 ? 10.0f : 16.0f;
    TCirResultForc& f = rec.DataForc;
    if (liaison == 0 && (c == TContenu::tc3PT || c == TContenu::tc3P || c == TContenu::tc3PPEN ||
                         c == TContenu::tc2P || c == TContenu::tc2PT)) {
        // These contents have no separate neutral, so a leftover forcing must not count. The PEN
        // is cleared here too and then receives the PE's forcing further down; swapping the two
        // steps would erase that copy.
        f.NBCNForce = false;
        f.SNForce = false;
    }
    if (c == TContenu::tc3P || c == TContenu::tc3PN || c == TContenu::tcPN || c == TContenu::tc2P) {
        f.NBCPEForce = false;
        f.SPEForce = false;
    }
    if (liaison == 0 && c == TContenu::tc3PPEN && f.NBCPEForce) {
        f.NBCNForce = f.NBCPEForce;
        f.SNForce = f.SPEForce;
        f.NBCN = f.NBCPE;
        f.SN = f.SPE;
    }
    const int pf = can.ProtFictiveCir;
    if (rec.CtrlX1.ProtNeutre == 12 && (pf == 7 || pf == 19 || pf == 20)) {
        rec.DataSais.CabMode = TModePol::UNI_Trefle;
        can.CabPol = UNIPOL;
    }
    // Taken after the possible change to single-core trefoil above, so AdapteTypeCable receives
    // the kind the passes really started from.
    const TypPol cabPolDepart = can.CabPol;
    const uint8_t ameDepart = rec.DataSais.AmeCable;
    bool result = false;
    bool courbeC = false;
    int typeCC = 4;
    int passes = 0;
    bool reprise = false;
    do {
        can.DtaCons2.vChoixSec.Clear();
        choix = false;
        reprise = false;
        if (SelectSectionsCir(doc, rec) == 0)
            break;
        const int err = can.IErrDon;
        const TCableDB& db = doc.FerCables->DataDB();
        const int temp = int(std::lround(CalculTempAmbiante(doc, rec.DataSais.TypCable.text(),
                                                            IsPoseEnterree(doc, rec.DataSais.Pose.text()),
                                                            rec.DataSais.KT)));
        // A cable with no upper temperature has no range to check, and the listed errors are not
        // replaced. With a range of -5 to 60 °C, an ambient of 65 sets code 250 and leaves the
        // loop before any criterion runs.
        if (!InList(err, {1, 4, 12, 16, 49, 250}) && db.TempAmbMax > 0 &&
            (temp < db.TempAmbMin || temp > db.TempAmbMax)) {
            can.IErrDon = 250;
            result = false;
            doc.Warning(rec.DataSais.RepCir.text(),
                        QStringLiteral("La température ambiante (%1 °C) est en dehors de la fourchette de températures "
                                       "d'usage (%2 à %3 °C) du câble sélectionné")
                            .arg(temp)
                            .arg(db.TempAmbMin)
                            .arg(db.TempAmbMax),
                        0, mtError);
            break;
        }
        can.SecMax = float(doc.FerCables->SMaxFileReel());
        const int th = rec.DataSais.TypeHarmoniq;
        rec.ConfHarmoV5.I2ProtNe = float(CalculISurchNeutre(doc, rec, th, false, QStringLiteral("Ne")));
        double iPh = CalculISurchNeutre(doc, rec, th, false, QStringLiteral("Ph"));
        bool neutreSepare = false;
        const bool neutreDim = IsNeutreDimensionnant(doc, th, can.CabPol, rec.CtrlX1.ProtNeutre);
        // The neutral goes first, with its own record and the overload current of a separate
        // neutral. The phase current is then computed again with harmonic type 2 in place of th,
        // and neutreSepare marks the phase run accordingly.
        if (neutreDim) {
            TCirResultForc neutre{};
            NeutreSeparePourCalcul(rec, neutre);
            rec.ConfHarmoV5.I2ProtNe = float(CalculISurchNeutre(doc, rec, th, true, QStringLiteral("Ne")));
            if (rec.IsCalcSI)
                CalculSectionCritereI(doc, rec, false, liaison, iPh, neutre, deja, option, false, sectionMinInit);
            iPh = CalculISurchNeutre(doc, rec, 2, false, QStringLiteral("Ph"));
            neutreSepare = true;
        }
        if (rec.IsCalcSI)
            CalculSectionCritereI(doc, rec, true, liaison, iPh, rec.DataForc, deja, option, neutreSepare,
                                  sectionMinInit);
        if (can.IErrDon == 1 || can.IErrDon == 49) {
            if (!(rec.DataForc.SNForce && rec.DataForc.SN != 0))
                can.SNX = can.SI;
            if (!(rec.DataForc.NBCNForce && rec.DataForc.NBCN != 0))
                can.NBCNX = can.NBCI;
        }
        bool f1 = false, f2 = false, peAccole = rec.IsPEAccole;
        ParamGuideC15500(doc, f1, f2, peAccole, rec.DataSais.KN, can.CabPol, rec.DataSais.CabMode, c);
        rec.IsPEAccole = peAccole;
        if (liaison == 0) {
            // The blocking codes grow from step to step: 12 still lets the voltage drop run but
            // stops the next two, and 16 stops only the short-circuit criterion.
            // VerifMagnetiqueSection comes before CalculSectionCritereCC because both share
            // courbeC.
            if (!InList(can.IErrDon, {1, 4, 49}) && rec.IsCalcDU && rec.DataSais.TypRecepteur != 10)
                CalculSectionDU(doc, rec, deja);
            if (!InList(can.IErrDon, {1, 4, 12, 49}))
                VerifMagnetiqueSection(doc, rec, deja, courbeC);
            if (!InList(can.IErrDon, {1, 4, 12, 16, 49}))
                typeCC = CalculSectionCritereCC(doc, rec, courbeC, deja);
        }
        const int limite = rec.IsDeuxConParPole ? 6 : 3;
        if (can.NBCI > limite || can.NBCDU > limite || can.NBCUC > limite || can.NBCCC > limite ||
            can.AffListeSections)
            choix = true;
        if (liaison == 0)
            ArbitrageCriteres(doc, choix, critere, rec, deja, courbeC, typeCC);
        // When another criterion needs three conductors and the current two or fewer, the chosen
        // section can be too thin for the current at three in parallel. With NBCI 2, NBCCC 3, SPHX
        // 70 and 95 mm² in the current row for three, the result becomes 3 x 95.
        if (!choix && can.CabPol == UNIPOL && !rec.DataForc.NBCPHForce && !rec.DataForc.SPHForce && can.NBCI <= 2 &&
            (can.NBCDU == 3 || can.NBCUC == 3 || can.NBCCC == 3) && can.NBCDU <= 3 && can.NBCUC <= 3 &&
            can.NBCCC <= 3 && can.DtaCons2.vChoixSec(lcsCourant, 3).Sec > can.SPHX) {
            can.NBCPHX = 3;
            can.SPHX = float(can.DtaCons2.vChoixSec(lcsCourant, 3).Sec);
        }
        if (liaison == 1)
            critere = 1;
        if (can.IsSecMinRequises) {
            reprise = !NormeSansBascule(can.DefVar.CODE_NORME) && BasculeUnipolaire(doc, rec);
        } else if (liaison == 0 && can.IErrDon == 0)
            reprise = AdapteTypeCable(doc, rec, cabPolDepart, ameDepart);
        ++passes;
        result = InList(can.IErrDon, {0, 16, 46, 49, 51});
        if (liaison == 0 && !reprise)
            InitSectionsForcees(doc, rec, false);
        // The neutral is matched with the row of the governing criterion; one outside 1 to 4, such
        // as 6 for forced, uses the current's row.
        if (neutreDim && !reprise)
            ChoixNbParalleleNeutre(doc, rec, critere >= 1 && critere <= 4 ? (critere == 1   ? lcsCourant
                                                                               : critere == 2 ? lcsChuteTension
                                                                               : critere == 3 ? lcsPersonnes
                                                                                              : lcsCourtCircuit)
                                                                            : lcsCourant,
                                   choix);
        // Without this cap, two cable kinds that each lead to the other could loop for ever.
        if (passes >= 5)
            reprise = false;
    } while (reprise);
    if (liaison == 1)
        ReporteCritereI(doc, rec);
    if (rec.DataSais.Longueur > 0 && can.NumCab == 0) {
        // A link with a length but no catalogue position has failed even when no criterion said
        // so: the code is 49 if the section was forced, 43 otherwise, and an earlier code is kept.
        if (can.IErrDon == 0)
            can.IErrDon = rec.DataForc.SPHForce ? 49 : 43;
        result = false;
    }
    return result;
}

} // namespace fer
