/*
 * Computes conductor resistances and reactances, and from them short-circuit currents, peak
 * factors and power factors. A resistance starts from a run kind, which RDeLaPose turns into a
 * temperature case; the resistivity for that case comes from the standard's table or from the
 * guide's temperature formula. For a fault, CalculIkCir builds the circuit's own loop, then
 * CourantSource adds the source and upstream parts for a supply and calls the matching current
 * function. Those current functions also write the loop modulus into the document's calculation
 * record (Zboucle), so its value is that of the last call.
 */
#include "calcrules/impedances.h"

#include "calculation/power_rules.h"
#include "calculation/c_amont.h"
#include "calculation/calc_coefficients.h"
#include "calculation/earth_network.h"
#include "catalogues/fer_cables.h"
#include "document/project_document.h"
#include "helpers/protection_kinds.h"
#include "records/rec_cir.h"
#include "document/source_data.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace fer {

namespace {

using C = TContenu;

constexpr double kSqrt2 = 1.4142135623730951;
constexpr double kSqrt3 = 1.7320508075688772;

// False without a normal source, so code behind this test may dereference SourceNormale().
bool Batterie(const TProjectDocument& doc) { return doc.SourceNormale() && doc.SourceNormale()->FData.NatSource == 8; }

// Kinds of the UPS operating modes, numbered from 1 in the order of TModeFncASI.
constexpr int kModIFMax = 4, kModIFMin = 8;

// The PEN contents count as having a neutral, so a phase-to-neutral fault is possible there.
bool AvecNeutre(C c) { return c == C::tc3PNT || c == C::tc3PN || c == C::tcPNT || c == C::tcPN || c == C::tc3PPEN; }

// The no-load voltage of the distribution feeding the circuit.
double U0Amont(const TProjectDocument& doc)
{
    const TTRec& a = doc.FRecFer.Amont;
    // Record type 27 is a busbar trunking; any other type is read as a board.
    return a.recordType() == 27 ? a.Kan.KanData.U0Kan : a.Tab.TabData.U0Tab;
}

TPhase PhaseAmont(const TProjectDocument& doc)
{
    const TTRec& a = doc.FRecFer.Amont;
    return a.recordType() == 27 ? a.Kan.HorsData.KanPhase : a.Tab.HorsData.TabPhase;
}

double KuPrimSec(const TProjectDocument& doc, bool normal, C contenu)
{
    const TCAmont* amont = normal ? doc.Amont() : doc.AmontS();
    // Without an upstream the factor is 1, which leaves the source impedances as they are.
    return amont != nullptr ? amont->BTBTAmont.GetKuPrimSec(normal, contenu) : 1.0;
}

const TSrce& Source(const TProjectDocument& doc, bool normal)
{
    // Static, because the function returns a reference that must outlive the call.
    static const TSrce none;
    // A missing backup upstream falls back to the normal one, but its backup source part is still
    // the one read.
    const TCAmont* amont = normal ? doc.Amont() : doc.AmontS();
    if (amont == nullptr && !normal)
        amont = doc.Amont();
    if (amont == nullptr)
        return none;
    return normal ? amont->FSrceN : amont->FSrceS;
}

// No installation method: an empty code or "/", blanks aside.
bool SansModePose(const QString& pose)
{
    bool slash = false;
    for (const QChar ch : pose) {
        if (ch == QLatin1Char(' '))
            continue;
        // A single slash is accepted: " / " means no method, while "//" or "A/" counts as one.
        if (ch != QLatin1Char('/') || slash)
            return false;
        slash = true;
    }
    return true;
}

// A finite value, else 0: nothing non-finite reaches a record.
double Fini(double v) { return std::isfinite(v) ? v : 0.0; }

// FamilleNorme, for the calls within this file.
inline int Famille(int code) { return (code >= 1 && code <= 80) || (code >= 200 && code <= 220) ? 1 : 2; }

// EtatProtectionCir, for the calls within this file.
inline int EtatProtection(const TProjectDocument& doc, const TRecCir& rec)
{
    // The result is 1 for a fuse, 2 for a protection without a relevant delay and 3 for a delayed
    // one; RDeLaPose picks its temperature case from these numbers.
    if (IsFuseKind(rec.DataSais.ProtBase))
        return 1;
    const TDefVarSi& n = doc.FRecCan.DefVar;
    const int code = n.CODE_NORME;
    const uint8_t uc = rec.DataSais.ProtUC;
    if (rec.CtrlX1.zzTempoDiff > 0 && uc >= 2 && uc <= 5)
        return 3;
    // Here any positive delay counts; under the other standards, code 13 and marine rules, it must
    // exceed 20.
    const bool family1 = Famille(code) == 1 && code != 13 && !n.IsTypeMarine;
    if (family1 ? rec.CtrlX1.Tempo > 0 : rec.CtrlX1.Tempo > 20)
        return 3;
    return 2;
}

// GetRhoConducteur with the standard's family given.
inline double Rho(const TRecCan& can, int family, int metal, int f, bool pe, double section, int tempMax)
{
    const int col = tempMax == 70 ? 1 : 2;
    // Table rows follow the temperature case, and large sections with 70 °C insulation move down
    // one row once past the row numbered like the family. For case 1 at 400 mm², family 1 goes
    // from row 2 to row 3, while family 2 stays on row 2.
    int row = f + 1;
    if (col == 1 && section > 300 && row > family)
        ++row;
    // Metal 4 is a mixed cable: its live conductors take the aluminium entry, and its protective
    // conductor keeps entry 4.
    if (metal == 4 && !pe)
        metal = 2;
    if (row < 1 || row > 6 || metal < 1 || metal > 4)
        return 0;
    return double(can.KRHOX[row - 1][col - 1]) * double(can.RHO20[metal - 1]);
}

} // namespace

double Anneau(double v, double d, double l)
{
    // The fault point is reached by both arms of the ring, which act in parallel. With v = 1, d =
    // 20 and l = 100 the arms are 0.2 and 0.8, giving 0.16. The length must not be zero; the
    // caller in this file checks that first.
    const double a = v * d / l, b = v * (l - d) / l;
    return a + b > 0 ? a * b / (a + b) : 0.0;
}

int EtatProtectionCir(const TProjectDocument& doc, const TRecCir& rec) { return EtatProtection(doc, rec); }

int FamilleNorme(int code) { return Famille(code); }

bool IsGuideCalcul(const TRecCan& can)
{
    // The editions "C15 500 (2015)" ... "C15 500 (2026)", compared on the stored bytes.
    const auto& ref = can.DefVar.RefCalculIk;
    static constexpr char kPrefix[] = "C15 500 (20";
    constexpr std::size_t n = sizeof kPrefix - 1;
    // The length test comes first, so the two year digits and the closing bracket are known to be
    // present before they are read.
    if (ref.length() != n + 3 || std::memcmp(ref.bytes, kPrefix, n) != 0 || ref.bytes[n + 2] != ')')
        return false;
    const char* year = ref.bytes + n;
    for (const char* e : {"15", "18", "20", "25", "26"})
        if (year[0] == e[0] && year[1] == e[1])
            return true;
    return false;
}

int TempMaxCable(const TProjectDocument& doc, const TRecCir& rec)
{
    // The catalogue's answer takes precedence over the text of the cable type.
    if (doc.FerCables)
        return doc.FerCables->TempMaxPose();
    // Without a catalogue the circuit's cable type tells the insulation ("PVC (70°C)").
    const auto& type = rec.DataSais.TypCable;
    const std::size_t len = type.length();
    for (std::size_t i = 0; i + 1 < len; ++i) {
        const char16_t a = type.chars[i], b = type.chars[i + 1];
        // Either "70" or the letters "PV" in either case mean 70 °C insulation; text with neither
        // gives 90.
        if ((a == u'7' && b == u'0') || ((a == u'P' || a == u'p') && (b == u'V' || b == u'v')))
            return 70;
    }
    return 90;
}

double GetRhoConducteur(const TProjectDocument& doc, int metal, int f, bool pe, double section, int tempMax)
{
    const TRecCan& can = doc.FRecCan;
    return Rho(can, Famille(can.DefVar.CODE_NORME), metal, f, pe, section, tempMax);
}

double GetRhoTempGuide(const TProjectDocument& doc, const TRecCir& rec, int f, double section, bool pe)
{
    const TDefVarSi& n = doc.FRecCan.DefVar;
    const int metal = rec.DataSais.AmeCable;
    // In a mixed cable (metal 4) the protective conductor is taken as copper and the others as
    // aluminium.
    const double rho20 = (metal == 2 || (metal == 4 && !pe)) ? n.R0_20_ALU : n.R0_20_CU;
    // Case 0 is the 20 °C value and needs no temperature, so it leaves before the cable is looked
    // up.
    if (f == 0)
        return rho20;
    if (f == 3)
        return 0;
    const double tmax = TempMaxCable(doc, rec);
    // Final short-circuit temperatures of 70 °C and 90 °C insulations.
    const double tcc = tmax <= 70 ? 160 : 250;
    const bool fire = rec.CirVital.IsVital || rec.CirVital.VitalCir == TTypeVital::tvCritique ||
                      rec.CirVital.VitalCir == TTypeVital::tvSecurite;
    // Service temperature: the fire temperature, else the conductor at its
    // admissible temperature under load.
    const double ts = fire ? double(rec.CirVital.TempIncendie) : tmax;
    // Above 300 mm² the 20 taken off below has the effect of a final temperature of 140 °C instead
    // of 160 °C.
    const bool large = section > 300 && tmax <= 70;
    // Case 1 keeps the admissible temperature; case 2 takes the mean of it and the final one. For
    // 70 °C insulation that mean is 115 °C, a factor of 1.38 on the 20 °C value, or 105 °C above
    // 300 mm².
    double theta = tmax;
    if (f == 2)
        theta = large ? (tcc + tmax - 20) / 2 : (tcc + tmax) / 2;
    else if (f == 4)
        theta = large ? (ts + tcc - 20) / 2 : (ts + tcc) / 2;
    // A fire temperature above the mean wins, so a fire-safety circuit is never computed cooler
    // than its fire.
    if (fire && ts > theta)
        theta = ts;
    return Fini(rho20 * (1 + 0.004 * (theta - 20)));
}

namespace {

// The circuit's own installation method is missing (blank, or "/").
bool SansModePoseCir(const TRecCir& rec)
{
    const auto& p = rec.DataSais.Pose;
    bool slash = false;
    // Same rule as SansModePose, read directly from the stored characters; the capacity bound
    // covers a field filled to its end without a terminator.
    for (std::size_t i = 0; i < p.capacity && p.chars[i] != 0; ++i) {
        if (p.chars[i] == u' ')
            continue;
        if (p.chars[i] != u'/' || slash)
            return false;
        slash = true;
    }
    return true;
}

// Reactance per metre of a conductor by the cable arrangement.
double ReactanceParMetre(const TProjectDocument& doc, const TRecCir& rec, bool pe)
{
    const TDefVarSi& n = doc.FRecCan.DefVar;
    double perMetre = n.REACT_MULT;
    switch (rec.DataSais.CabMode) {
    case TModePol::UNI_Jointif: perMetre = n.REACT_PLAT; break;
    // The protective conductor lies outside the multi-core cable, so it takes the flat-laid value
    // while the live conductors keep the multi-core one.
    case TModePol::MULTI_et_T: perMetre = pe ? n.REACT_PLAT : n.REACT_MULT; break;
    case TModePol::UNI_Separe:
    case TModePol::Cond_Isole:
    case TModePol::mCEP: perMetre = n.REACT_SEPA; break;
    default: // none, multi-core, mixed, trefoil
        break;
    }
    return perMetre;
}

} // namespace

// Reads once what all runs of a circuit share, so that several resistances can be asked for
// cheaply. The metal and insulation temperature are fixed here; an object should not be kept
// across a change of the cable or the standard.
TConducteursCir::TConducteursCir(const TProjectDocument& doc, const TRecCir& rec) : FDoc(doc), FRec(rec)
{
    const TRecCan& can = doc.FRecCan;
    const TDefVarSi& n = can.DefVar;
    FCode = n.CODE_NORME;
    FFamily = Famille(FCode);
    FCenelec = n.BCENELEC;
    FPen = can.PENPresent;
    FGuide = IsGuideCalcul(can);
    FMetal = rec.DataSais.AmeCable;
    FTempMax = TempMaxCable(doc, rec);
}

// What only some kinds of run ask for is read when one asks.

inline bool TConducteursCir::PeSmaller() const
{
    const TCirResultForc& fo = FRec.DataForc;
    // Total sections are compared, not single conductors: two phases of 95 against one PE of 95 is
    // a smaller PE. Without a PE the answer is false.
    const double ph = double(fo.NBCPH) * fo.SPH, pec = double(fo.NBCPE) * fo.SPE;
    return ph > pec && pec > 0;
}

inline int TConducteursCir::V() const
{
    const uint8_t r = FRec.DataSais.TypRecepteur;
    return (r == 6 || r == 7 || r == 9) ? 2 : 1;
}

inline bool TConducteursCir::Separe() const
{
    const TRecCan& can = FDoc.FRecCan;
    return can.CabPol == UNIPOL || can.CabPol == TSEPAREE;
}

// In family 1 a PEN conductor rules out the single-core case, whatever the cable arrangement.
inline bool TConducteursCir::Uni() const { return FFamily == 1 ? (!FPen && Separe()) : Separe(); }

inline bool TConducteursCir::Fire() const
{
    const TCirVital& vital = FRec.CirVital;
    return vital.IsVital || vital.VitalCir == TTypeVital::tvCritique || vital.VitalCir == TTypeVital::tvSecurite;
}

inline int TConducteursCir::Etat() const
{
    // A negative FEtat means not read yet. The first answer is kept, so later changes to the
    // protection's delays are not seen by the same object.
    if (FEtat < 0)
        FEtat = EtatProtection(FDoc, FRec);
    return FEtat;
}

// Unlike R, this entry does not test for a missing installation method or for zero sizes.
double TConducteursCir::RPose(int kind, bool pe, double length, double section, int nb) const
{
    return RDeLaPose(kind, pe, length, section, nb);
}

// Maps the run kind to temperature case f, then to a resistivity and a resistance. Kinds without a
// branch of their own, such as 8, keep case 1. Without BCENELEC, kinds 3 and 9 also end at case 1.
[[gnu::always_inline]] inline double TConducteursCir::RDeLaPose(int kind, bool pe, double length, double section, int nb) const
{
    // When phase and return conductors are not treated as separate, or family 1 has a PEN, the
    // phase run takes the same rules as the protective one.
    if (kind == 9 && ((FFamily == 1 && FPen) || (FFamily == 2 && !Separe())))
        kind = 3;
    // The protection state matters for kinds 3, 5 and 9 only.
    const int state = (kind == 3 || kind == 5 || kind == 9) ? Etat() : 0;
    const int code = FCode;
    int f = 1;
    // These kinds are cold runs, taken at 20 °C for the largest currents.
    if (kind == 1 || kind == 7) {
        f = 0;
    } else if (kind == 5) {
        f = (state == 1 || !FCenelec || (state == 3 && ((code >= 81 && code <= 199) || code > 220))) ? 2 : 1;
    } else if (kind == 9) {
        f = (FCenelec && V() == 2 && state == 1) ? 2 : 1;
    } else if (kind == 3 && FCenelec) {
        const int v = V();
        // With V() at 2, a fuse or a delayed protection gives the hotter case 2 in the first
        // branch, while the single-core branch heats the conductor for a fuse alone, with case 4.
        // With V() at 1, both ask for a PE smaller than the phases and a fuse.
        if (!Uni() || FPen)
            f = v == 2 ? (state != 2 ? 2 : 1) : (PeSmaller() && state == 1 ? 2 : 1);
        else
            f = v == 2 ? (state == 1 ? 4 : 1) : (PeSmaller() && state == 1 ? 2 : 1);
    }
    // This comes last on purpose: code 201 replaces whatever the kind chose, cold runs included.
    if (code == 201)
        f = FRec.IsCirIntermitent ? (V() == 2 ? 1 : 0) : 1;
    const double rho = (FGuide || (kind == 15 && Fire())) ? GetRhoTempGuide(FDoc, FRec, f, section, pe)
                                                          : Rho(FDoc.FRecCan, FFamily, FMetal, f, pe, section, FTempMax);
    // Parallel conductors and section divide, and the last factor brings the result to Ω. A
    // resistivity of 19 over 100 m of two 95 mm² conductors gives 0.01.
    return Fini(rho / nb / section * length / 1000.0);
}

[[gnu::always_inline]] inline double TConducteursCir::RDuRun(int kind, bool pe, double length, double section,
                                                              int nb) const
{
    // Written as a negation so that a NaN size also gives 0 rather than passing the test.
    if (!(length * section * nb > 0))
        return 0;
    // The installation method is scanned once per object; a negative value means it has not been
    // looked at yet.
    if (FSansPose < 0)
        FSansPose = SansModePoseCir(FRec) ? 1 : 0;
    if (FSansPose != 0)
        return 0;
    return RDeLaPose(kind, pe, length, section, nb);
}

double TConducteursCir::R(int kind, bool pe, double length, double section, int nb) const
{
    return RDuRun(kind, pe, length, section, nb);
}

TConducteursCir::TRunsDefaut TConducteursCir::RDefaut(double lCold, double lHot, double sPh, int nbPh, double sPe,
                                                      int nbPe, bool pe) const
{
    // Cold runs serve the maximum current and hot runs the minimum one. Without a PE, its two
    // members keep their initial values.
    TRunsDefaut r;
    r.phaseCold = RDuRun(1, false, lCold, sPh, nbPh);
    r.phaseHot = RDuRun(9, false, lHot, sPh, nbPh);
    if (pe) {
        // At 20 °C the protective conductors are taken as phase conductors:
        // of the phases' section and number, they are the same run.
        r.peCold = sPe == sPh && nbPe == nbPh ? r.phaseCold : RDuRun(1, false, lCold, sPe, nbPe);
        r.peHot = RDuRun(3, true, lHot, sPe, nbPe);
    }
    return r;
}

void TConducteursCir::PrendReactances() const
{
    const double coef = CoefFrequence(FDoc);
    // Index 0 holds the live conductors' reactance per metre and index 1 the protective
    // conductor's, both already scaled for the frequency.
    FParMetre[0] = coef * ReactanceParMetre(FDoc, FRec, false);
    FParMetre[1] = coef * ReactanceParMetre(FDoc, FRec, true);
    FCoefKnown = true;
}

double TConducteursCir::RPhase(int kind, bool earth, double length) const
{
    double run = 0;
    return RPhase(kind, earth, length, run);
}

double TConducteursCir::RPhase(int kind, bool earth, double length, double& run) const
{
    const TRecCir& rec = FRec;
    const TCirResultForc& f = rec.DataForc;
    const double r = RDuRun(kind, false, length, f.SPH, f.NBCPH);
    // The caller also gets the one-way run, before any return path is added.
    run = r;
    // With its own earth network the circuit's fault returns through the earth, so the network's
    // resistance replaces the return conductor.
    if (earth && rec.ReseauTerre.TypeResTerre != TTypeReseauTerre::rt_SansResTe)
        return r + rec.ReseauTerre.Rte;
    // g is the return section over the phase section and scales the way back. It is 1 except under
    // a battery, giving twice the run; with a PE of half the section g is 0.5 and the loop is
    // three times the run.
    double g = 1;
    const bool pe = double(f.NBCPE) * f.SPE > 0;
    if (Batterie(FDoc) && (rec.DataSais.CabContenu == C::tc1PT || (earth && pe))) {
        const double ph = double(f.NBCPH) * f.SPH;
        if (ph > 0)
            g = double(f.NBCPE) * f.SPE / ph;
    }
    return Fini(r + r / g);
}

double CalculRConducteur(const TProjectDocument& doc, const TRecCir& rec, int kind, bool pe, const QString& pose,
                         double length, double section, int nb)
{
    // Sizes and installation method are tested here because RDeLaPose does not test them.
    if (!(length * section * nb > 0) || SansModePose(pose))
        return 0;
    return TConducteursCir(doc, rec).RDeLaPose(kind, pe, length, section, nb);
}

// One run of a circuit: its conductors' data taken in line, for this run only.
[[gnu::flatten]] double CalculRConducteurCir(const TProjectDocument& doc, const TRecCir& rec, int kind, bool pe,
                                             double length, double section, int nb)
{
    if (!(length * section * nb > 0) || SansModePoseCir(rec))
        return 0;
    return TConducteursCir(doc, rec).RDeLaPose(kind, pe, length, section, nb);
}

double CalculXConducteur(const TProjectDocument& doc, const TRecCir& rec, double length, bool pe, int nb)
{
    if (!(length * nb > 0))
        return 0;
    // Conductors in parallel share the reactance, hence the division by their number.
    return Fini(length * (CoefFrequence(doc) * ReactanceParMetre(doc, rec, pe)) / nb);
}

// Without a normal source the factor is the one for frequency code 1.
double CoefFrequence(const TProjectDocument& doc) { return CoefTypeHarmo(doc.SourceNormale() ? doc.SourceNormale()->FData.Frequence : 1); }

double CalculRPhase(const TProjectDocument& doc, const TRecCir& rec, int kind, bool earth, double length)
{
    return TConducteursCir(doc, rec).RPhase(kind, earth, length);
}

void CalculXCir(TProjectDocument& doc, const TRecCir& rec)
{
    TRecCan& c = doc.FRecCan;
    const TCirResultForc& f = rec.DataForc;
    const double l = rec.DataSais.Longueur;
    const TConducteursCir k(doc, rec);
    c.XPhCir = float(k.X(l, false, f.NBCPH));
    c.XNCir = float(k.X(l, false, f.NBCN));
    c.XPECir = float(k.X(l, true, f.NBCPE));
    // Kind 7 gives the cold values stored under R0, and kind 8 the service-temperature values
    // stored under R1.
    c.R0Phcir = float(k.R(7, false, l, f.SPH, f.NBCPH));
    c.R0Necir = float(k.R(7, false, l, f.SN, f.NBCN));
    c.R0Pecir = float(k.R(7, true, l, f.SPE, f.NBCPE));
    c.R1PhCir = float(k.R(8, false, l, f.SPH, f.NBCPH));
    c.R1NCir = float(k.R(8, false, l, f.SN, f.NBCN));
    c.R1PECir = float(k.R(8, true, l, f.SPE, f.NBCPE));
    // Worked on as a copy, so the circuit's own record keeps the earth network as entered.
    TResTerre earth = rec.ReseauTerre;
    CalculRXResTerre(doc, earth, true);
    // A measured network is known by its impedance only: leaving it out would
    // make every fault loop through it look stronger than it is.
    if (earth.TypeResTerre == TTypeReseauTerre::rt_MesureTe)
        earth.Rte = earth.ZteMesure;
    c.XTeCir = earth.Xte;
    c.R0TeCir = earth.Rte;
    // The cold earth resistance is raised by the option's factor to give the hot one.
    c.R1TeCir = float(Fini(double(earth.Rte) * doc.FOptCalc.OptCalcCab.KRho1Te));
}

double CalculIkTri(TProjectDocument& doc, const TRecCir& rec, TContenu contenu, double xSource, double rSource, double xa,
                   double xb, double rLoop)
{
    TRecCan& can = doc.FRecCan;
    const uint8_t cc = static_cast<uint8_t>(contenu);
    // The loop holds two phases, so √3/2 turns it into the three-phase current. With 400 V, a
    // voltage factor of 1.05 and a loop of 0.02 Ω the result is about 24,250 A, the same as 420 /
    // (√3 × 0.01). Contents numbered 8 to 11 use the plain quotient of voltage and loop.
    const double m = (cc >= 8 && cc <= 11) ? 1.0 : kSqrt3 / 2;
    // The two reactances are averaged, so a caller with a single loop value passes it twice.
    const double x = (xa + xb) / 2 + xSource, r = rLoop + rSource;
    const double z = std::sqrt(x * x + r * r);
    can.Zboucle = float(Fini(z));
    // A modulus this small, or a NaN, gives no current instead of a division by almost zero.
    if (!(z > 1e-4))
        return 0;
    double u = U0Amont(doc);
    if (Batterie(doc) && doc.FRecFer.Amont.recordType() != 27 && can.DefVar.CODE_NORME > 220)
        u = doc.FRecFer.Amont.Tab.TabData.UsTab;
    (void)rec;
    return Fini(u * can.COEF_C_MAX / (m * z));
}

double CalculIkPhNe(TProjectDocument& doc, const TRecCir& rec, bool avecAsi, bool minimum, int supply, double xAmont,
                    double rAmont, double xLoop, double rLoop)
{
    TRecCan& can = doc.FRecCan;
    if (!AvecNeutre(rec.DataSais.CabContenu))
        return 0;
    const bool normal = supply != 3;
    const double ku = KuPrimSec(doc, normal, C::tcPNT);
    const TCAmont* amont = doc.Amont();
    // The UPS part is used on the caller's demand or when the operating mode for this kind of
    // current is 3.
    const bool viaAsi = avecAsi || (amont != nullptr && amont->GetModeFncASI(1, minimum ? kModIFMin : kModIFMax) == 3);
    if (viaAsi) {
        // The upstream values passed in are dropped here and replaced by the source's
        // phase-to-neutral loop less half its two-phase loop. The minimum takes the hot R1 values,
        // the maximum the R0 and X0 ones.
        const TSrce& s = Source(doc, normal);
        if (minimum) {
            xAmont = ku * (s.XPhNe - s.XPhPh / 2);
            rAmont = ku * (s.R1PhNe - s.R1PhPh / 2);
        } else {
            xAmont = ku * (s.X0PhNe - s.X0PhPh / 2);
            rAmont = ku * (s.R0PhNe - s.R0PhPh / 2);
        }
    }
    const double r = rLoop + rAmont, x = xLoop + xAmont;
    const double z = std::sqrt(r * r + x * x);
    can.Zboucle = float(Fini(z));
    if (!(z > 1e-4))
        return 0;
    const double c = minimum ? can.COEF_C_MIN : can.COEF_C_MAX;
    const double u = U0Amont(doc);
    // On a three-phase distribution the voltage is between phases and the loop sees it divided by
    // √3; on a single-phase one it drives the loop directly. At 400 V, a factor of 1.05 and 0.1 Ω,
    // this gives about 2,425 A.
    const double div = PhaseAmont(doc) != TPhase::MonoPh ? kSqrt3 * z : z;
    return Fini(c * u / div);
}

double CalculZBoucle(TProjectDocument& doc, const TRecCir& rec, double x, double r, double xc, double rc)
{
    TRecCan& can = doc.FRecCan;
    const double z = std::sqrt((x + xc) * (x + xc) + (r + rc) * (r + rc));
    can.Zboucle = float(Fini(z));
    if (!(z > 1e-4))
        return 0;
    double u = U0Amont(doc);
    // A battery is weakest at the end of its discharge, and that voltage gives the least current.
    // The backup source's value is used if the circuit is on backup alone and such a source
    // exists.
    if (Batterie(doc)) {
        const bool backup = rec.DataSais.ModeCir == 3 && doc.SourceSecours();
        u = backup ? doc.SourceSecours()->FData.UnFinDech : doc.SourceNormale()->FData.UnFinDech;
    }
    return Fini(u * can.COEF_C_MIN / z);
}

namespace {

enum class Defaut { Tri, Bi, PhNe };

// The run of the circuit for one fault kind, before the supplies.
struct Boucle {
    double r = 0, x = 0;
};

// Outside the phase-to-neutral case the two members differ in meaning: r already covers the way
// out and back, while x is one way and is doubled in CourantSource. Anything added here must
// follow the same convention.
Boucle BoucleCircuit(TProjectDocument& doc, const TRecCir& rec, Defaut kind, double length, bool withBusbar)
{
    const TRecCan& can = doc.FRecCan;
    const TCirResultForc& f = rec.DataForc;
    const TConducteursCir k(doc, rec);
    Boucle b;
    if (kind == Defaut::PhNe) {
        b.r = k.R(1, false, length, f.SPH, f.NBCPH) + k.R(1, false, length, f.SN, f.NBCN);
        b.x = k.X(length, false, f.NBCPH) + k.X(length, false, f.NBCN);
    } else {
        b.r = k.RPhase(1, false, length);
        // RPhase has counted a return, but a single pole without a PE has none, so half is taken
        // off.
        if (rec.DataSais.CabContenu == C::tc1P)
            b.r /= 2;
        b.x = k.X(length, false, f.NBCPH);
    }
    // Receiver type 7 is left out, so its run counts at full length even when the ring flag is
    // set.
    if (rec.CirBoucle && length > 0 && rec.DataSais.TypRecepteur != 7) {
        // A distance of 0 would make one arm of the ring null and the whole impedance vanish, so 1
        // stands in for it.
        const double d = rec.DataSais.Dist1erRecep > 0 ? rec.DataSais.Dist1erRecep : 1;
        b.r = Anneau(b.r, d, length);
        b.x = Anneau(b.x, d, length);
    }
    if (rec.DataSais.TypRecepteur == 7 && doc.FRecFer.Aval.Kan.KanData.TypDistrKan == 4)
        withBusbar = false;
    if (withBusbar) {
        b.r += kind == Defaut::PhNe ? can.R0PhNKan : can.R0PhPhKan;
        b.x += kind == Defaut::PhNe ? can.XPhNkan : can.XPhKan;
    }
    return b;
}

bool AvecPE(C c) { return c == C::tc3PT || c == C::tc3PNT || c == C::tcPNT || c == C::tc2PT || c == C::tc1PT; }

// Resistance of the circuit's pole-to-earth loop under a battery supply.
double BouclePoleTerre(const TProjectDocument& doc, const TRecCir& rec, const Boucle& b, double length)
{
    if (AvecPE(rec.DataSais.CabContenu))
        return CalculRPhase(doc, rec, 1, true, length);
    // Without a protective conductor the loop is one pole, half of the two-pole run.
    return b.r / 2;
}

// One supply: the current (A) and its peak factor.
void CourantSource(TProjectDocument& doc, const TRecCir& rec, Defaut kind, const Boucle& b, double length, bool normal,
                   float& ik, float& kappa, float& ip)
{
    const TRecCan& can = doc.FRecCan;
    const TSrce& s = Source(doc, normal);
    double i = 0, xt = 0, rt = 0;
    if (kind == Defaut::PhNe) {
        const double ku = KuPrimSec(doc, normal, C::tcPNT);
        const double xs = s.X0PhNe * ku + (normal ? can.XPhNRefAMN : can.XPhNRefAMS);
        const double rs = s.R0PhNe * ku + (normal ? can.R0PhNeRefAMN : can.R0PhNeRefAMS);
        // The two flags ask for a maximum current without a forced UPS part; CalculIkPhNe may
        // still choose the UPS by operating mode.
        i = CalculIkPhNe(doc, rec, false, false, normal ? 1 : 3, xs, rs, b.x, b.r);
        xt = xs + b.x, rt = rs + b.r;
    } else {
        const bool tri = kind == Defaut::Tri;
        const double ku = KuPrimSec(doc, normal, tri ? C::tc3PT : C::tc2PT);
        const double xs = s.X0PhPh * ku, rs = s.R0PhPh * ku;
        // The two-phase upstream pair is a loop value: half of it goes with each conductor.
        const double xRef =
            tri ? (normal ? can.XPhRefAMN : can.XPhRefAMS) : (normal ? can.Xu0PhPh2AmN : can.Xu0PhPh2AmS) / 2;
        const double rRef =
            tri ? (normal ? can.R0PhPhRefAMN : can.R0PhPhRefAMS) : (normal ? can.Ru0PhPh2AmN : can.Ru0PhPh2AmS);
        // Both conductors of the loop are counted; the resistance needs no doubling because it
        // already holds both.
        const double xLoop = 2 * (b.x + xRef);
        double rLoop = b.r + rRef;
        // Two-phase faults are computed as two-phase contents whatever the cable holds, so the
        // circuit's own contents do not choose the factor.
        i = CalculIkTri(doc, rec, tri ? rec.DataSais.CabContenu : C::tc2PT, xs, rs, xLoop, xLoop, rLoop);
        if (tri && Batterie(doc)) {
            // A pole to earth: half the two-pole loop, or out on the pole and
            // back on the protective conductor, with the upstream pole-to-earth loop.
            const double rPole = BouclePoleTerre(doc, rec, b, length) + (normal ? can.R0PhPeRefAMN : can.R0PhPeRefAMS);
            // The smaller resistance gives the larger current, so the pole-to-earth path is kept
            // when it is the lesser one. The new call also updates Zboucle to that loop.
            if (rPole < rLoop) {
                rLoop = rPole;
                i = CalculIkTri(doc, rec, rec.DataSais.CabContenu, xs, rs, xLoop, xLoop, rLoop);
            }
        }
        xt = xLoop + xs, rt = rLoop + rs;
    }
    // Uses the reactance and resistance of the retained loop, which matter to the marine formula;
    // other standards look at the current alone.
    const double k = CalculKappa(doc, i, xt, rt);
    ik = float(Fini(i));
    kappa = float(Fini(k));
    // The current stays in A but the peak goes out in kA: 10,000 A with a factor of 1.7 gives 17.
    ip = float(Fini(i * k / 1000.0));
}

void CalculIkCir(TProjectDocument& doc, const TRecCir& rec, Defaut kind, double length, bool withBusbar, TIkCircuit& out)
{
    const C c = rec.DataSais.CabContenu;
    const bool battery = Batterie(doc);
    bool possible = true;
    // Under a battery this fault stands for the pole-to-pole or pole-to-earth one, so all contents
    // are accepted, and the two-phase fault is refused instead.
    if (kind == Defaut::Tri)
        possible = battery || c == C::tc3PT || c == C::tc3PNT || c == C::tc3P || c == C::tc3PN || c == C::tc3PPEN;
    else if (kind == Defaut::Bi)
        possible = !battery && c != C::tcPNT && c != C::tcPN && c != C::tc1P && c != C::tc1PT;
    else
        possible = AvecNeutre(c);
    // A fault the contents cannot have leaves the results at their initial values, with both peak
    // factors at the neutral 1.
    if (!possible) {
        out = TIkCircuit{};
        out.KappaN = out.KappaS = 1;
        return;
    }
    const Boucle b = BoucleCircuit(doc, rec, kind, length, withBusbar);
    // The caller's values for a supply that is not computed below remain in place, apart from
    // those under 0.1, which are cleared.
    for (float* cell : {&out.IkN, &out.IkS, &out.IpN, &out.IpS, &out.KappaN, &out.KappaS, &out.IpMax, &out.IkLim})
        if (*cell < 0.1f)
            *cell = 0;
    const uint8_t mode = rec.DataSais.ModeCir;
    // Mode 1 is the normal supply, 3 the backup and 2 both.
    const bool n = mode == 1 || mode == 2, s = mode == 2 || mode == 3;
    if (n)
        CourantSource(doc, rec, kind, b, length, true, out.IkN, out.KappaN, out.IpN);
    if (s)
        CourantSource(doc, rec, kind, b, length, false, out.IkS, out.KappaS, out.IpS);
    // With both supplies the higher peak is kept, since equipment must withstand either one.
    out.IpMax = n && s ? std::max(out.IpN, out.IpS) : (s ? out.IpS : out.IpN);
    double ikN = out.IkN, ikS = out.IkS;
    const TCAmont* amont = doc.Amont();
    if (amont != nullptr && !(n && s && amont->IsASI15500(false))) {
        // The current through the UPS units of each supply, by their per-unit
        // short-circuit values for this fault.
        const auto limite = [&](int supply, double current) {
            const TCAmont* side = supply == 3 && doc.AmontS() ? doc.AmontS() : amont;
            // Without a UPS found on that supply, the current passes unchanged.
            if (!(supply == 3 ? side->FAsiTrouveS : side->FAsiTrouveN))
                return current;
            const TDataAsi asi = side->GetDonASI(supply);
            const bool bi = c == C::tc2P || c == C::tc2PT;
            // Two-pole contents use the two-phase value even when the fault asked for is the
            // three-phase one.
            const double per = kind == Defaut::PhNe ? asi.nI1Max : (kind == Defaut::Bi || bi ? asi.nI2Max : asi.nI3Max);
            return Fini(LimiteIccASI(true, current, per, asi.ASI_NbreMax, asi.ASI_NbreMin));
        };
        if (n)
            ikN = limite(1, ikN);
        if (s)
            ikS = limite(3, ikS);
    }
    out.IkLim = float(n && s ? std::max(ikN, ikS) : (s ? ikS : ikN));
}

} // namespace

void CalculIk3Cir(TProjectDocument& doc, const TRecCir& rec, double length, bool withBusbar, TIkCircuit& out)
{
    CalculIkCir(doc, rec, Defaut::Tri, length, withBusbar, out);
}

void CalculIk2Cir(TProjectDocument& doc, const TRecCir& rec, double length, bool withBusbar, TIkCircuit& out)
{
    CalculIkCir(doc, rec, Defaut::Bi, length, withBusbar, out);
}

void CalculIk1Cir(TProjectDocument& doc, const TRecCir& rec, double length, bool withBusbar, TIkCircuit& out)
{
    CalculIkCir(doc, rec, Defaut::PhNe, length, withBusbar, out);
}

double CalculKappa(const TProjectDocument& doc, double ik, double x, double r)
{
    const TDefVarSi& n = doc.FRecCan.DefVar;
    // A zero frequency setting means no peak asymmetry, so the peak equals the current.
    if (n.NrmFrequence == 0)
        return 1;
    if (n.IsTypeMarine) {
        if (x == 0)
            return 0;
        // The exponential term fades as resistance grows, and the √2 turns an r.m.s. current into
        // a peak. With r/x = 0.3 kappa is about 1.42 and the result about 2.01; the clamp below
        // bounds it between √2 and 2√2.
        const double kappa = 1.02 + 0.98 * std::exp(-3 * r / x);
        const double f = kSqrt2 * kappa;
        if (!std::isfinite(f))
            return 2 * kSqrt2;
        return std::clamp(f, kSqrt2, 2 * kSqrt2);
    }
    // Outside marine rules the factor depends on the size of the current in A, not on the loop.
    return FacteurNCrete(ik);
}

double FacteurNCrete(double i)
{
    if (!(i > 0))
        return 0;
    // Upper bounds belong to their band, so the peak jumps just past them: 10,000 A gives 17,000
    // A, and 10,001 A gives 20,002 A.
    if (i <= 5000)
        return 1.5;
    if (i <= 10000)
        return 1.7;
    if (i <= 20000)
        return 2.0;
    if (i <= 50000)
        return 2.1;
    return 2.2;
}

double CalculIpCrete(double i) { return FacteurNCrete(i) * i; }

double CosPhiCC(const TProjectDocument& doc, double ik)
{
    const TDefVarSi& n = doc.FRecCan.DefVar;
    if (n.NrmFrequence == 0)
        return 1;
    // Without BCENELEC a single value serves every current.
    if (!n.BCENELEC)
        return 0.3;
    // The current is in kA here, unlike in FacteurNCrete, which takes A.
    if (ik <= 3)
        return 0.9;
    if (ik <= 4.5)
        return 0.8;
    if (ik <= 6)
        return 0.7;
    if (ik <= 10)
        return 0.5;
    if (ik <= 20)
        return 0.3;
    if (ik <= 50)
        return 0.25;
    return 0.2;
}

namespace {

// R/X of a supply from its peak ratio ip / Ik (the marine κ relation).
double RapportRX(double q, bool& below)
{
    // Capped just under 2√2 so that the logarithm's argument stays below 1, where the ratio would
    // reach zero and callers would divide by it.
    q = std::min(q, 2 * kSqrt2 - 1e-6);
    const double kappa = q / kSqrt2;
    below = !(kappa >= 1.020001);
    // Inverts the formula in CalculKappa. A peak ratio of 2 gives kappa 1.414 and R/X about 0.30.
    // Below 1.02 there is no solution, so a ratio close to 1 is used.
    double rx = below ? 0.9999 : std::fabs(std::log((kappa - 1.02) / 0.98) / 3);
    if (rx > 1)
        rx = 0.99;
    return rx;
}

} // namespace

double CosPhiDepuisIpIk(const TProjectDocument& doc, double ip, double ik)
{
    if (!(ik > 0))
        return 1;
    // Without a peak value, or outside marine rules, the power factor comes from the current
    // alone.
    if (!(ip > 0) || !doc.FRecCan.DefVar.IsTypeMarine)
        return CosPhiCC(doc, ik);
    bool below = false;
    const double rx = RapportRX(ip / ik, below);
    // The angle has tangent X/R, the inverse of rx; a ratio of 0.30 gives about 0.29.
    const double v = std::cos(std::atan(1 / rx));
    return std::isfinite(v) ? v : 0.0;
}

void CalculRXDepuisIpIk(double ik, double ip, double u, double& r, double& x)
{
    r = x = 0;
    if (!(ik > 0))
        return;
    bool below = false;
    const double rx = RapportRX(ip / ik, below);
    // The current is in kA and the voltage in V, so dividing by 1000 gives Ω. At 230 V, 10 kA and
    // a peak of 20 kA, z is 0.023, r about 0.0067 and x about 0.022.
    const double z = u / ik / 1000.0;
    const double a = std::atan(1 / rx);
    const double rr = z * std::cos(a), xx = z * std::sin(a);
    // Both outputs are written together or both stay at zero, so a caller never sees half a
    // result.
    if (std::isfinite(rr) && std::isfinite(xx))
        r = rr, x = xx;
}

double RapportRhoR2R1(const TRecCan& can)
{
    // Under BCENELEC the ratio is fixed at 1 and the two stored multipliers are not read.
    if (can.DefVar.BCENELEC)
        return 1;
    const double v = double(can.DefVar.R2_PR) / double(can.DefVar.R1_PR);
    // A standard without its case-2 multiplier has no ratio to give.
    return std::isfinite(v) && v > 0 ? v : 1.0;
}

double LimiteIccASI(bool maximum, double current, double limit, int unitsMax, int unitsMin)
{
    // The maximum takes the greater of the network current and what the units deliver together:
    // 500 A against six units of 100 A gives 600 A.
    if (maximum)
        return std::max(current, limit * unitsMax);
    // The minimum takes the lesser, so 500 A against two units of 100 A gives 200 A. A missing
    // limit must not pull the current to zero, hence the thresholds.
    if (current > 0.001 && limit > 0.001)
        return std::min(current, limit * unitsMin);
    return current;
}

} // namespace fer
