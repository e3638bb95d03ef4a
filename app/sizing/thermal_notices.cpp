/*
 * Checks that a circuit's conductors withstand the energy of a short circuit, raises the notices
 * that follow, and computes the short-circuit currents at the circuit's end. VerifProtectionCC
 * asks EtatContrainteThermique for the state of the PE, the neutral and the phases, settles
 * IsPeProt in the calculation record FRecCan, then hands over to VerifContraintesThermiques, which
 * compares energies conductor by conductor and sends its texts to the document. Those comparisons
 * read ICC3, ICC1max and IfMax from the circuit, so the end currents must be there beforehand;
 * CalculIkFinCir writes the first two.
 */
#include "sizing/thermal_notices.h"

#include "calcrules/earth_fault_kind.h"
#include "calcrules/impedances.h"
#include "document/project_document.h"
#include "helpers/protection_kinds.h"
#include "protection/device_files.h"
#include "records/rec_cir.h"
#include "sizing/clearing_time.h"
#include "sizing/earth_path.h"
#include "sizing/thermal_stress.h"
#include "upstream/upstream_short_circuit.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace fer {

namespace {

using C = TContenu;

bool Monophase(C c) { return c == C::tcPNT || c == C::tcPN || c == C::tc1P || c == C::tc1PT; }
// tc3PPEN counts here and in AvecPE as well, because its PEN does both duties.
bool AvecNeutre(C c) { return c == C::tc3PNT || c == C::tc3PN || c == C::tcPNT || c == C::tcPN || c == C::tc3PPEN; }
bool AvecPE(C c)
{
    return c == C::tc3PT || c == C::tc3PNT || c == C::tcPNT || c == C::tc3PPEN || c == C::tc2PT || c == C::tc1PT;
}
bool NormeGuide(int code) { return code == 118 || code == 122 || code == 123; }

// The criterion code "#n" stands in the criteria field (not as the start of
// a longer number), read in place.
bool AvecCritere(const decltype(TCirResultats::Critere)& field, int n)
{
    char16_t text[sizeof field / sizeof(char16_t)];
    std::memcpy(text, static_cast<const void*>(&field), sizeof text);
    const std::size_t len = field.length();
    char digits[16];
    const std::size_t nd = std::size_t(std::to_chars(digits, digits + sizeof digits, n).ptr - digits);
    for (std::size_t at = 0; at + 1 + nd <= len; ++at) {
        if (text[at] != u'#')
            continue;
        std::size_t k = 0;
        while (k < nd && text[at + 1 + k] == char16_t(digits[k]))
            ++k;
        if (k < nd)
            continue;
        const std::size_t next = at + 1 + nd;
        // For n 1, the text #1! matches here, while #12 sends the search on to the next #, because
        // the 2 continues the number.
        if (next >= len || text[next] < u'0' || text[next] > u'9')
            return true;
    }
    return false;
}

// A curve counts as given by its number or by its name, whichever is filled.
bool CourbeNommee(const TDataCourbe& c) { return c.Num != 0 || !c.Nom.text().trimmed().isEmpty(); }

} // namespace

void VerifContrainteThermiqueCond(TProjectDocument& doc, TRecCir& rec, int n, QString& text, int conducteur,
                                  double section, double current)
{
    text.clear();
    if (current <= 0.00001)
        return;
    const TRecCan& can = doc.FRecCan;
    double seconds = 0;
    const bool connu = GetTempsCoupureArc(doc, rec, kTempsProtCircuit, false, current, seconds);
    const double tMs = connu ? std::nearbyint(seconds * 1000.0) : 0;
    const double k = CalculKCond(doc, rec, conducteur == kCondProtection ? kCondPE : conducteur, section);
    const double w = std::pow(k * section * n, 2);
    double e = tMs * current * current / 1000.0;
    bool energieConnue = connu;
    const bool avecLim = doc.FOptCalc.OptCalcProt.AvecLim;
    // Even with limitation on, this case keeps the energy of the clearing time: a breaker under
    // code 118, 122 or 123, no forced phase section, and neither an I²t curve number nor an
    // admitted I²t. EtatContrainteThermique makes the same exception, so the two must change
    // together.
    const bool sauf = IsBreakerKind(can.ProtFictiveCir) && !rec.DataForc.SPHForce && rec.IsCalcCC &&
                      NormeGuide(can.DefVar.CODE_NORME) && can.DonCrbeI2t.Num <= 0 && !(rec.I2tAdm > 0);
    if (avecLim && !sauf) {
        QString message;
        e = CalculI2tLimite(doc, can.ProtFictiveCir, rec, message, current);
        // A message together with an energy of 0 means no usable figure, and the comparison below
        // then fails.
        energieConnue = message.isEmpty() || e > 0;
    }
    // A circuit whose criteria field holds #1 goes on to the curve test even when the energy is
    // withstood.
    if (energieConnue && e <= w && !AvecCritere(rec.DataResult.Critere, 1))
        return;
    const QString what = QStringLiteral("Contrainte thermique");
    if (avecLim) {
        if (!(CourbeNommee(can.DonCrbeI2t) || rec.I2tAdm > 0))
            text = TexteLimitationAbsente(what);
    } else if (!CourbeNommee(can.DonCrbeTCMax) || !connu) {
        text = TexteCourbeTempsAbsente(what);
    }
}

// t1 holds the notice at the origin, t2 the one at the end. Conductors are taken in turn until t1
// is filled, and the end is tried only while both are empty, so a circuit gets at most one curve
// notice and one general warning.
void VerifContraintesThermiques(TProjectDocument& doc, TRecCir& rec)
{
    if (!IsBreakerKind(doc.FRecCan.ProtFictiveCir))
        return;
    const C c = rec.DataSais.CabContenu;
    QString t1, t2;
    QString scratch;
    if (!Monophase(c)) {
        VerifContrainteThermiqueCond(doc, rec, rec.DataForc.NBCPH, t1, kCondPhase, rec.DataForc.SPH,
                                     GetZAmontTab(doc, rec, kCondPhase));
        if (t1.isEmpty())
            VerifContrainteThermiqueCond(doc, rec, rec.DataForc.NBCPH, t2, kCondPhase, rec.DataForc.SPH, rec.CtrlX1.ICC3);
    }
    if (t1.isEmpty() && AvecNeutre(c)) {
        VerifContrainteThermiqueCond(doc, rec, rec.DataForc.NBCN, t1, kCondNeutre, rec.DataForc.SN,
                                     GetZAmontTab(doc, rec, kCondNeutre));
        if (t1.isEmpty() && t2.isEmpty())
            VerifContrainteThermiqueCond(doc, rec, rec.DataForc.NBCN, t2, kCondNeutre, rec.DataForc.SN,
                                         rec.CtrlX1.ICC1max);
    }
    const TTypeReseauTerre rt = rec.ReseauTerre.TypeResTerre;
    if (t1.isEmpty() &&
        (AvecPE(c) || rt == TTypeReseauTerre::rt_SansResTe || rt == TTypeReseauTerre::rt_CuNuTe)) {
        VerifContrainteThermiqueCond(doc, rec, rec.DataForc.NBCPE, t1, kCondProtection, rec.DataForc.SPE,
                                     GetZAmontTab(doc, rec, kCondProtection));
        if (t1.isEmpty() && t2.isEmpty())
            VerifContrainteThermiqueCond(doc, rec, rec.DataForc.NBCPE, t2, kCondProtection, rec.DataForc.SPE,
                                         rec.DataHors.IfMax);
    }
    if (t1.isEmpty() && t2.isEmpty())
        return;
    const QString rep = rec.DataSais.RepCir.text();
    if (!t1.isEmpty())
        doc.Warning(rep, t1, 0, mtInformation);
    doc.Warning(rep, QStringLiteral("Vérifier le temps de fonctionnement ou la limitation du dispositif de protection."),
                264, mtWarning);
}

// The value that the PE check gives IsPeProt lasts only down the branch of the C10 notice; the
// other paths put it back to true.
void VerifProtectionCC(TProjectDocument& doc, TRecCir& rec, const std::bitset<256>& codes)
{
    TRecCan& can = doc.FRecCan;
    can.IsSelCCPossible = true;
    can.IsPeProt = true;
    const int k = TypeProtDefaut(doc, rec);
    const C c = rec.DataSais.CabContenu;
    const TTypeReseauTerre rt = rec.ReseauTerre.TypeResTerre;
    int r = 0;
    // The least fault current is the circuit's, whichever conductor is checked.
    TIccMinPartage partage;
    if ((AvecPE(c) || rt == TTypeReseauTerre::rt_SansResTe || rt == TTypeReseauTerre::rt_CuNuTe) && k != 1) {
        r = EtatContrainteThermique(doc, rec, rec.DataForc.NBCPE, k, kCondProtection, rec.DataForc.SPE, &partage);
        can.IsPeProt = r != kContraintePEFin;
    }
    // tc3PPEN is absent here, unlike in AvecNeutre; AvecPE counts it for the PE check above. The
    // first check that does not return 0 decides r and the later ones are skipped.
    if (r == 0 && (c == C::tc3PNT || c == C::tc3PN || c == C::tcPNT || c == C::tcPN))
        r = EtatContrainteThermique(doc, rec, rec.DataForc.NBCN, k, kCondNeutre, rec.DataForc.SN, &partage);
    if (r == 0)
        r = EtatContrainteThermique(doc, rec, rec.DataForc.NBCPH, k, kCondPhase, rec.DataForc.SPH, &partage);
    if (rec.CirOptions.NonAssSurchCCC) {
        const int base = rec.DataSais.ProtBase;
        const bool propre = (base >= 1 && base <= 5) || base == 7 || base == 17 || base == 19 || base == 20;
        if (!propre && rec.PosThermique != 2) {
            can.IsPeProt = true;
        } else {
            const uint8_t pn = rec.CtrlX1.ProtNeutre;
            // The pole code is revised only when ProtBase is a breaker, the protection is not
            // forced and ICC1 reaches the threshold, 756 A for INCC 630 and TolCCDisj 1.2.
            if (IsBreakerKind(base) && !rec.DataForc.ProtecForce && (pn == 4 || pn == 12) &&
                rec.CtrlX1.ICC1 >= rec.DataForc.INCC * can.TolCCDisj) {
                uint8_t choisi = 0;
                // The codes are tried in order of preference: a device that allows 1 and 4 gets 4.
                // If it allows none of them, the pole code becomes 0.
                for (const uint8_t code : {3, 5, 4, 12, 11, 1, 2, 6})
                    if (codes.test(code)) {
                        choisi = code;
                        break;
                    }
                rec.CtrlX1.ProtNeutre = choisi;
            }
            if (rec.IsCalcCC && (r == 1 || r == 5))
                doc.Warning(rec.DataSais.RepCir.text(),
                            QStringLiteral("La protection contre les CC est assurée par la protection de surcharge (C10)"),
                            210, mtInformation);
            else
                can.IsPeProt = true;
        }
    } else {
        can.IsPeProt = true;
    }
    if (rec.IsCalcCC)
        VerifContraintesThermiques(doc, rec);
}

void CalculIkFinCir(TProjectDocument& doc, TRecCir& rec)
{
    // The zeros also silence the later notices, since VerifContrainteThermiqueCond gives no text
    // at 0 A.
    if (rec.StyleSpec == 2 && !rec.CirVariateur) {
        rec.DataResult.ICCMaxAm = rec.DataResult.ICCMaxAv = 0;
        rec.CtrlX1.ICC3 = rec.CtrlX1.ICC2Min = rec.CtrlX1.ICC1 = rec.CtrlX1.ID = rec.CtrlX1.ICC1max = 0;
        rec.DataHors.IfMax = 0;
        rec.IkLimMinExt = rec.IkLimMaxExt = rec.IkLimMax = rec.IpAmont = 0;
        rec.CirConformite.IccMonoIT = 0;
        rec.CirConformite.IpLimAmont = 0;
        doc.FRecCan.IfMaxAmont = 0;
        return;
    }
    const C c = rec.DataSais.CabContenu;
    // These returns come before anything is cleared, so the circuit keeps its previous currents
    // until the conductors its cable needs have a count and a section.
    if (rec.DataForc.NBCPH == 0 || rec.DataForc.SPH <= 0.01f)
        return;
    if (AvecNeutre(c) && (rec.DataForc.NBCN == 0 || rec.DataForc.SN <= 0.01f))
        return;
    if (AvecPE(c) && (rec.DataForc.NBCPE == 0 || rec.DataForc.SPE <= 0.01f))
        return;
    // Cleared first because the calculations below are conditional: a cable without neutral ends
    // with ICC1max at 0, a Mono circuit with ICC3 at 0.
    rec.CtrlX1.ICC3 = 0;
    rec.CtrlX1.ICC1max = 0;
    const double l = rec.DataSais.Longueur;
    TIkCircuit ik;
    if (AvecNeutre(c)) {
        CalculIk1Cir(doc, rec, l, true, ik);
        rec.CtrlX1.ICC1max = ik.IkLim;
    }
    if (!doc.FRecCan.Mono) {
        TIkCircuit i3, i2;
        CalculIk3Cir(doc, rec, l, true, i3);
        rec.CtrlX1.ICC3 = i3.IkLim;
        CalculIk2Cir(doc, rec, l, true, i2);
        rec.Ik2Max = i2.IkLim;
    }
    rec.DataResult.Selectivite.setText(QString());
}

} // namespace fer
