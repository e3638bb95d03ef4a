/*
 * Carries sizing results between the project's single calculation record, doc.FRecCan, and a
 * circuit, and derives the link's size and weight. InitResultatsCir empties the record before a
 * sizing, and CopieResultatsCable hands the outcome to the circuit, sparing forced or hand-entered
 * values. EcritCableCalcul then needs the circuit's counts and sections in place, along with the
 * pole type and presence flags in the record. As that record is shared, what one circuit leaves
 * there can be read for the next unless it is reset.
 */
#include "catalogues/cable_results.h"

#include "document/project_document.h"
#include "catalogues/fer_cables.h"
#include "catalogues/text_field_stores.h"
#include "records/rec_cir.h"

#include <cmath>

namespace fer {

namespace {

// For these base codes CopieResultatsCable refreshes the two required currents even when the
// protection is entered by hand.
bool IsFuseBase(uint8_t base) { return base == 7 || base == 16 || base == 18 || base == 19 || base == 20; }

// Goes from the calculation record to the circuit; with a record just emptied it blanks the
// circuit's designation, which is how EffaceAppareilCalcul uses it.
void CopieDesignation(const TRecCan& can, TRecCir& rec)
{
    StoreCutText(rec.DataForc.ProtFamille1, can.ProtXfamille1);
    StoreCutText(rec.DataForc.ProtFamille2, can.ProtXfamille2);
    StoreCutText(rec.DataForc.ProtFamille3, can.ProtXfamille3);
    StoreCutText(rec.DataForc.RefInterne, can.ProtXRefInterne);
}

bool ContenuSansPE(TContenu c)
{
    return c == TContenu::tcNeant || c == TContenu::tc3P || c == TContenu::tc3PN || c == TContenu::tcPN ||
           c == TContenu::tc2P || c == TContenu::tc1P;
}

// tc3PPEN is in neither this list nor the one above, so a PEN circuit with a forced phase section
// keeps both its neutral and its PE values.
bool ContenuSansNeutre(TContenu c)
{
    return c == TContenu::tcNeant || c == TContenu::tc3PT || c == TContenu::tc3P || c == TContenu::tc2P ||
           c == TContenu::tc2PT || c == TContenu::tc1P || c == TContenu::tc1PT;
}

} // namespace

// The protection and the conductors are decided apart: a forced protection does not hold back new
// sections, nor a forced section a new protection.
void CopieResultatsCable(TProjectDocument& doc, TRecCir& rec)
{
    const TRecCan& can = doc.FRecCan;
    TCirResultForc& f = rec.DataForc;
    const uint8_t mode = rec.CtrlX1.ModeChoixProtec;
    if (!f.ProtecForce && mode != 3) {
        CopieDesignation(can, rec);
        f.ProtCalibre = can.protXCalibre;
        f.INSUR = can.INSURX;
        f.INCC = can.INCCX;
    } else if (mode == 3 && IsFuseBase(can.ProtFictiveCir)) {
        f.INSUR = can.INSURX;
        f.INCC = can.INCCX;
    }
    const TContenu c = rec.DataSais.CabContenu;
    if (!f.SPHForce) {
        f.NBCPH = can.NBCPHX, f.SPH = can.SPHX;
        f.NBCN = can.NBCNX, f.SN = can.SNX;
        f.NBCPE = can.NBCPEX, f.SPE = can.SPEX;
        return;
    }
    // With a forced phase section, only conductors the contents lack are taken from the
    // calculation. For tc3PT the PE stays and the neutral is replaced; for tc3P both are replaced;
    // for tc3PNT neither is.
    if (ContenuSansPE(c))
        f.NBCPE = can.NBCPEX, f.SPE = can.SPEX;
    if (ContenuSansNeutre(c))
        f.NBCN = can.NBCNX, f.SN = can.SNX;
}

void EffaceAppareilCalcul(TProjectDocument& doc, TRecCir& rec)
{
    TRecCan& can = doc.FRecCan;
    // The record is emptied before the test below, so it holds no device even when the circuit
    // keeps its own.
    can.ProtXfamille1.clear(), can.ProtXfamille2.clear(), can.ProtXfamille3.clear(), can.ProtXRefInterne.clear();
    can.protXCalibre = 0;
    can.INSURX = can.INCCX = 0;
    if (rec.DataForc.ProtecForce || rec.CtrlX1.ModeChoixProtec == 3)
        return;
    CopieDesignation(can, rec);
    TCirResultForc& f = rec.DataForc;
    f.ProtCalibre = 0;
    f.INSUR = 0;
    f.INCC = 0;
}

void CopieReperesCable(TProjectDocument& doc, TRecCir& rec)
{
    // The lock counts here, whereas CopieResultatsCable does not look at it. Rating and currents
    // are left as they are.
    if (rec.DataForc.ProtecForce || rec.DataSais.Verrou || rec.CtrlX1.ModeChoixProtec == 3)
        return;
    CopieDesignation(doc.FRecCan, rec);
}

// The reverse of CopieDesignation, with rating and currents added, and done for forced protections
// too. Call it after InitResultatsCir, which would wipe these fields.
void SauveProtCir(TProjectDocument& doc, const TRecCir& rec)
{
    TRecCan& can = doc.FRecCan;
    TakeFieldText(can.ProtXfamille1, rec.DataForc.ProtFamille1);
    TakeFieldText(can.ProtXfamille2, rec.DataForc.ProtFamille2);
    TakeFieldText(can.ProtXfamille3, rec.DataForc.ProtFamille3);
    TakeFieldText(can.ProtXRefInterne, rec.DataForc.RefInterne);
    can.protXCalibre = rec.DataForc.ProtCalibre;
    can.INSURX = rec.DataForc.INSUR;
    can.INCCX = rec.DataForc.INCC;
}

void InitResultatsCir(TProjectDocument& doc, TRecCir& rec)
{
    TRecCan& can = doc.FRecCan;
    const TContenu c = rec.DataSais.CabContenu;
    // A forced phase section or count keeps the pole type already in the record, as does a mode
    // the switch does not name.
    if (!rec.DataForc.SPHForce && !rec.DataForc.NBCPHForce) {
        switch (rec.DataSais.CabMode) {
        case TModePol::MULTI:
        case TModePol::MIXTE: can.CabPol = MULTIPOL; break;
        case TModePol::MULTI_et_T: {
            // A PEN counts as no separate PE here, so tc3PPEN becomes one multi-core cable,
            // although AvecPE lists it among the contents with PE.
            const bool sansPE = c == TContenu::tc3P || c == TContenu::tc3PN || c == TContenu::tcPN ||
                                c == TContenu::tc3PPEN || c == TContenu::tc2P;
            can.CabPol = sansPE ? MULTIPOL : TSEPAREE;
            break;
        }
        case TModePol::UNI_Trefle:
        case TModePol::UNI_Jointif:
        case TModePol::UNI_Separe:
        case TModePol::Cond_Isole: can.CabPol = UNIPOL; break;
        default: break;
        }
    }
    can.INSURX = can.INCCX = 0;
    can.NBCPHX = can.NBCNX = can.NBCPEX = 0;
    can.SPHX = can.SNX = can.SPEX = 0;
    can.ProtXfamille1.clear(), can.ProtXfamille2.clear(), can.ProtXfamille3.clear(), can.ProtXRefInterne.clear();
    can.protXCalibre = 0;
    can.NumCab = can.NumCabIN = can.NumCabDU = can.NumChoixStd = can.NumCabCC = can.NumCabUC = 0;
    can.SIzTheo = can.SI = can.SDU = can.SUC = can.SCC = 0;
    can.NBCI = can.NBCDU = can.NBCCC = can.NBCUC = 0;

    rec.DataResult.IrthMax = rec.DataResult.IrMagMax = 0;
    rec.CtrlX1.tMaxProt = 0;
    rec.CtrlX1.ICC1max = rec.CtrlX1.ICC2Min = 0;
    rec.CtrlX1.zzLongSel = 0;
    rec.PCProtectionVerifIcu = 0;
    // In mode 3 the breaking capacities and the contactor and relay texts survive the reset.
    if (rec.CtrlX1.ModeChoixProtec != 3) {
        rec.CtrlX1.PCProtection = rec.CtrlX1.PCAssocie = 0;
        const uint8_t b = rec.DataSais.ProtBase;
        if (b == 6 || b == 8 || b == 9) {
            rec.CtrlX1.Contacteur.clear();
            rec.CtrlX1.RelaisTh.clear();
        }
    }
    // Only receiver type 10 goes on to lose its designations, dimensions and currents; other
    // circuits keep them until they are written again.
    if (rec.DataSais.TypRecepteur != 10)
        return;
    rec.DataResult.Cable.clear(), rec.DataResult.Neutre.clear(), rec.DataResult.PE.clear();
    rec.DataResult.Critere.clear();
    rec.DataResult.LChemin = 0;
    rec.DataResult.PrixLiaison = 0;
    rec.CtrlX2.DUCir = 0;
    rec.CtrlX2.LargLiaison = rec.CtrlX2.hLiaison = 0;
    rec.CtrlX2.PoidsLiaison = rec.CtrlX2.DUD = rec.CtrlX2.CosPhiD = rec.CtrlX2.IDsurIN = 0;
    rec.CtrlX1.ICC3 = rec.CtrlX1.ID = rec.CtrlX1.ICC1 = 0;
    rec.DataSais.KT = rec.DataSais.KN = rec.DataSais.KexP = 1;
    if (c != TContenu::tc3PNT && c != TContenu::tc3PN && c != TContenu::tc3PPEN) {
        rec.DataHarmoV5 = TCirHarmoV5{};
        const uint8_t b = rec.DataSais.ProtBase;
        const bool keepDDR = b == 7 || b == 11 || b == 16 || b == 18 || b == 19 || b == 20;
        // Read before ConfHarmoV5 is replaced as a whole, since the flag would otherwise be gone;
        // it is put back only for the bases in keepDDR.
        const Bool8 ddr = rec.ConfHarmoV5.DDRSepare;
        rec.ConfHarmoV5 = TCirConfV5{};
        if (keepDDR)
            rec.ConfHarmoV5.DDRSepare = ddr;
    }
}

// Meant to be called in pairs with the same `saved`: first with force true, later with false. Only
// the flags are put back, so values changed in between stay in the circuit.
void ForceResultatsCir(TRecCir& rec, TRecCir& saved, bool force, const TRecCan& state)
{
    TCirResultForc& f = rec.DataForc;
    if (!force) {
        const TCirResultForc& s = saved.DataForc;
        f.NBCPHForce = s.NBCPHForce, f.SPHForce = s.SPHForce;
        f.NBCNForce = s.NBCNForce, f.SNForce = s.SNForce;
        f.NBCPEForce = s.NBCPEForce, f.SPEForce = s.SPEForce;
        f.ProtecForce = s.ProtecForce;
        return;
    }
    // The copy must precede the flag changes, or the second call would restore forced flags.
    saved = rec;
    f.NBCPHForce = f.SPHForce = f.NBCNForce = f.SNForce = f.NBCPEForce = f.SPEForce = true;
    // With base 15 the protection flag keeps its present value.
    if (rec.DataSais.ProtBase != 15)
        f.ProtecForce = true;
    // With a PE but neither neutral nor PEN, the PE flags stay set and the neutral flags drop; a
    // PEN alone keeps both pairs.
    if (!state.TPresente && !state.PENPresent)
        f.NBCPEForce = f.SPEForce = false;
    if (!state.NPresent && !state.PENPresent)
        f.NBCNForce = f.SNForce = false;
}

void EffaceConformiteNeutre(TProjectDocument& doc, TRecCir& rec)
{
    // A neutral below 0.5 mm² counts as absent, which avoids an exact comparison of a float with
    // 0.
    const bool sansNeutre = rec.DataForc.SN < 0.5f;
    if (sansNeutre)
        rec.CirConformite.I2LimNE = rec.CirConformite.KS2NE = 0;
    const uint8_t b = rec.DataSais.ProtBase;
    if (b == 7 || b == 8 || b == 9 || b == 11 || b == 16 || b == 18 || b == 19 || b == 20) {
        rec.CirConformite.IccMonoIT = 0;
        rec.CirConformite.PdCMonoDJ = 0;
    }
    if (rec.DataSais.TypRecepteur == 7 && sansNeutre)
        doc.FRecFer.Aval.Kan.KanConformite.Io2toNE = 0;
}

} // namespace fer

namespace fer {

namespace {

bool AvecPE(TContenu c)
{
    return c == TContenu::tc3PT || c == TContenu::tc3PNT || c == TContenu::tcPNT || c == TContenu::tc3PPEN ||
           c == TContenu::tc2PT || c == TContenu::tc1PT;
}

// Contents with a single phase (tcPN, tcPNT, tc1P, tc1PT) fall to the default of 1; tcNeant gives
// 0 and so no phase weight.
int PhasesParJeu(TContenu c)
{
    switch (c) {
    case TContenu::tc3PT:
    case TContenu::tc3PNT:
    case TContenu::tc3P:
    case TContenu::tc3PN:
    case TContenu::tc3PPEN:
        return 3;
    case TContenu::tc2P:
    case TContenu::tc2PT:
        return 2;
    case TContenu::tcNeant:
        return 0;
    default:
        return 1;
    }
}

// Diameter (mm) of one insulated conductor of `s` mm², sheath allowance included.
double Diametre(double s, double gaine) { return 2.8 * std::sqrt(s / 3.1416) + 1.9 + gaine; }
// d is the outer diameter, c the weight factor of the metal and s the section. For s = 95, c = 7
// and a sheath of 2, d is about 19.3 and the result about 1315, which callers divide by 1000.
double PoidsConducteur(double d, double c, double s) { return 1.3 * (0.93 * d * d + c * s); }
// Halves go to the even number in the default rounding mode (2.5 gives 2); x must fit in 16 bits.
int16_t Arrondi(double x) { return int16_t(std::nearbyint(x)); }

} // namespace

void EcritCableCalcul(TProjectDocument& doc, TRecCir& rec, bool)
{
    TRecCan& can = doc.FRecCan;
    const double sph = rec.DataForc.SPH, sn = rec.DataForc.SN;
    const int nbcph = rec.DataForc.NBCPH, nbcn = rec.DataForc.NBCN;
    TFerCables* cables = doc.FerCables.get();
    auto position = [&](double s) { return cables ? cables->GetNumSection(s) : 0; };
    // Total sections are compared: phases of 2 × 95 against a neutral of 1 × 95 is 190 > 95, hence
    // reduced. Without a neutral both fields keep their former values, so readers must test
    // NPresent first.
    if (can.NPresent && sn > 0) {
        can.NumCabN = position(sn);
        can.CondNReduit = nbcph * sph > nbcn * sn;
    }
    if ((can.TPresente || can.PENPresent) && rec.DataForc.SPE > 0) {
        can.NumCabPE = position(rec.DataForc.SPE);
        can.PEReduit = nbcph * sph > rec.DataForc.NBCPE * double(rec.DataForc.SPE);
    }
    // The catalogue has no price table to fill: the link has no price.
    rec.DataResult.PrixLiaison = 0;
    const TContenu contenu = rec.DataSais.CabContenu;
    // Done before the length test, so a circuit of length 0 loses a PE its contents do not have.
    if (!AvecPE(contenu)) {
        rec.DataForc.NBCPE = 0;
        rec.DataForc.SPE = 0;
    }
    if (rec.DataSais.Longueur == 0)
        return;
    const double spe = rec.DataForc.SPE;
    const int nbcpe = rec.DataForc.NBCPE;
    const double g = (cables && cables->TempMaxPose() == 90) ? 2 : 5;
    const bool cu = rec.DataSais.AmeCable == 1;
    const double c = cu ? 7.0 : 2.2;
    // The extra conductors widen the link under the same limits as in the designations: one
    // conductor per phase and at most 800 mm².
    const int n = (nbcph == 1 && sph <= 800) ? nbcph + rec.CirOptions.NbCondSup : nbcph;
    // Diameter without the sheath: in a multi-core cable the allowance g is added once around the
    // whole bundle, not per conductor.
    const double d0 = 2.8 * std::sqrt(sph / 3.1416) + 1.9;
    using C = TContenu;
    if (can.CabPol == UNIPOL) {
        const int np = PhasesParJeu(contenu);
        const double dPh = Diametre(sph, g);
        const double wPh = np * PoidsConducteur(dPh, c, sph);
        double dPE = 0, wPE = 0, dN = 0, wN = 0;
        // Diameters stay 0 for conductors the record says are absent, so a leftover count adds
        // neither width nor weight.
        if (can.TPresente || can.PENPresent) {
            dPE = Diametre(spe, g);
            wPE = PoidsConducteur(dPE, c, spe);
        }
        if (can.NPresent) {
            dN = Diametre(sn, g);
            wN = PoidsConducteur(dN, c, sn);
        }
        const double f = (np == 2 || np == 3) ? 2 : 1;
        // Three phases of 95 with g = 2 and one conductor each give dPh of about 19.3, so a height
        // of 36 and, without neutral or PE, a width of 39.
        rec.CtrlX2.hLiaison = Arrondi(1.866 * dPh);
        rec.CtrlX2.LargLiaison = Arrondi(f * n * dPh + nbcn * dN + nbcpe * dPE);
        rec.CtrlX2.PoidsLiaison = float((n * wPh + nbcpe * wPE + nbcn * wN) / 1000.0);
    } else if (can.CabPol == TSEPAREE) {
        double d = 0;
        if (contenu == C::tcPNT || contenu == C::tc2PT || contenu == C::tc1PT)
            d = 2 * d0;
        else if (contenu == C::tc3PT || contenu == C::tc3PPEN)
            d = 2.155 * d0;
        else if (contenu == C::tc3PNT)
            d = (can.NPresent && can.CondNReduit ? 2.285 : 2.414) * d0;
        // The factor covers the conductors inside the cable only; the PE lies beside it and is
        // added to width and weight on its own.
        d += g;
        const double dPE = Diametre(spe, g);
        rec.CtrlX2.hLiaison = Arrondi(d);
        rec.CtrlX2.LargLiaison = Arrondi(n * d + nbcpe * dPE);
        const double wC = 3 * c * sph + c * sn + 0.93 * d * d;
        const double wPE = PoidsConducteur(dPE, c, spe);
        rec.CtrlX2.PoidsLiaison = float((n * wC + nbcpe * wPE) / 1000.0);
    } else {
        // The flags count only along with their presence flags, as an absent conductor may have
        // left an old one behind.
        const bool reduit = (can.NPresent && can.CondNReduit) || ((can.TPresente || can.PENPresent) && can.PEReduit);
        double f = 0;
        int np = 0;
        switch (contenu) {
        case C::tcPN:
        case C::tc2P:
        case C::tc1P:
        case C::tc1PT:
            f = 2, np = 1;
            break;
        case C::tc3P:
            f = 2.155, np = 3;
            break;
        case C::tcPNT:
            // np is the single phase; the neutral and the PE enter the weight through sn and spe.
            f = 2.155, np = 1;
            break;
        case C::tc2PT:
            f = 2.155, np = 2;
            break;
        case C::tc3PT:
        case C::tc3PN:
        case C::tc3PPEN:
            f = reduit ? 2.285 : 2.414, np = 3;
            break;
        case C::tc3PNT:
            f = 2.6, np = 3;
            break;
        default:
            break;
        }
        // Phases of 95 with a PE of 50 and g = 2: d0 is about 17.3, so 2.285 × 17.3 + 2 rounds to
        // 42; a full PE would use 2.414 and give 44.
        const double d = f * d0 + g;
        rec.CtrlX2.hLiaison = Arrondi(d);
        rec.CtrlX2.LargLiaison = Arrondi(n * d);
        // sn is added without looking at NPresent, so SN must be 0 when there is no neutral.
        const double wC = np * c * sph + c * sn + c * spe + 0.93 * d * d;
        rec.CtrlX2.PoidsLiaison = float(n * wC / 1000.0);
    }
}

} // namespace fer
