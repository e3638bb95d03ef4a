/*
 * Works out what the neutral must carry, compares it with the section in the circuit, and keeps
 * neutral and PE in step with the phases. SectionNeutreRequise turns an overload current into a
 * section, VerifSectionNeutre compares it with the actual one, and VerifNeutre adds the
 * short-circuit stress. These routines read currents, counts and the neutral's table row left in
 * the circuit and in FRecCan, so those must be filled beforehand.
 */
#include "sizing/neutral_checks.h"

#include "calcrules/earth_presence.h"
#include "calcrules/fault_loops.h"
#include "calcrules/required_current.h"
#include "calcrules/theoretical_section.h"
#include "calculation/small_routines.h"
#include "catalogues/cable_results.h"
#include "catalogues/fer_cables.h"
#include "document/project_document.h"
#include "records/rec_cir.h"
#include "sizing/sizing_services.h"
#include "sizing/upstream_impedance_reuse.h"

namespace fer {

namespace {

bool ContenuNeutreCharge(TContenu c) { return c == TContenu::tc3PNT || c == TContenu::tc3PN || c == TContenu::tc3PPEN; }

} // namespace

double CalculISurchNeutreProt(TProjectDocument& doc, const TRecCir& rec)
{
    double i;
    switch (rec.CtrlX1.ProtNeutre) {
    case 3:
    case 5:
        // Example: an IBC of 100 A gives 145 A here. In case 6 an I2Prot of 200 A gives 100 A,
        // which a KHarmo of 1.2 raises to 120 A when TypeHarmoniq is above 2.
        i = double(rec.DataResult.IBC) * 1.45;
        break;
    case 6:
        i = double(rec.CirConformite.I2Prot) * 0.5;
        break;
    default:
        i = rec.CirConformite.I2Prot;
        break;
    }
    if (rec.DataSais.TypeHarmoniq > 2)
        i *= doc.FRecCan.KHarmo;
    return i;
}

double SectionNeutreRequise(TProjectDocument& doc, TRecCir& rec, bool checkLoaded)
{
    const TContenu c = rec.DataSais.CabContenu;
    const int th = rec.DataSais.TypeHarmoniq;
    const int protNe = rec.CtrlX1.ProtNeutre;
    const bool charge = checkLoaded && ContenuNeutreCharge(c);
    // With harmonic type 1 the neutral needs a section of its own only under these four
    // protections, or when the caller counts a loaded three-phase neutral.
    if (th == 1 && !(protNe == 2 || protNe == 4 || protNe == 6 || protNe == 12) && !charge)
        return 0;
    double courant = rec.ConfHarmoV5.I2ProtNe;
    if (c == TContenu::tc3PPEN && doc.FRecCan.CondPENReduit && th == 1)
        courant = double(rec.CirConformite.I2Prot) / 2;
    const int n = rec.DataForc.NBCN;
    if (n <= 0)
        return 0;
    // From harmonic type 3 on, the factor is the Fs stored in the neutral's row for n conductors,
    // so n must be positive and that row filled first.
    const double facteur = th < 3 ? double(rec.DataHors.KDesequil) : doc.FRecCan.DtaCons2.vChoixSec(lcsNeutre, n).Fs;
    float sectionMin = rec.DataHors.SectionMin;
    TSectionTheoInput in =
        SectionTheoInputCir(doc, rec, n, double(rec.DataSais.KN) * rec.DataSais.KT * facteur, courant);
    // The calculation gets a pointer to a local copy that it may change. The value is written
    // back, so even a trial check can alter the circuit's SectionMin.
    in.sectionMin = &sectionMin;
    const double s = CalculSectionTheoIz(doc, in);
    rec.DataHors.SectionMin = sectionMin;
    return s;
}

bool VerifSectionNeutre(TProjectDocument& doc, TRecCir& rec, TErreursSignalees& reported, bool checkLoaded,
                        bool report)
{
    if (!rec.IsCalcSI || !(rec.DataForc.SN > 0.01f) || !(rec.DataSais.Longueur > 0) ||
        doc.FRecCan.DefVar.IsDemiNeAutorSansDecl)
        return true;
    const double requise = SectionNeutreRequise(doc, rec, checkLoaded);
    // Example: 50 mm² required against 35 in place fails, while a requirement of 0 passes.
    if (!(requise > 0) || !(requise > rec.DataForc.SN))
        return true;
    if (report) {
        // The first error code is kept. The message is limited to a forced neutral and to one
        // time, but every failing case returns false.
        if (doc.FRecCan.IErrDon == 0)
            doc.FRecCan.IErrDon = 48;
        if (!reported.test(48) && rec.DataForc.SNForce) {
            doc.Warning(rec.DataSais.RepCir.text(), QStringLiteral("La section forcée du neutre est trop faible (C48)"),
                        249, mtError);
            reported.set(48);
        }
    }
    return false;
}

bool VerifNeutre(TProjectDocument& doc, TRecCir& rec, bool checkSection, bool checkShortCircuit)
{
    if (rec.DataSais.Longueur <= 0)
        return true;
    if (checkSection && rec.IsCalcSI) {
        TErreursSignalees aucun;
        if (!VerifSectionNeutre(doc, rec, aucun, true, false))
            return false;
    }
    if (!(checkShortCircuit && rec.IsCalcCC))
        return true;
    TSizingServices& s = SizingServices();
    // A check that cannot be carried out counts as a refusal, so an unverified neutral is not
    // accepted.
    if (!s.CalculIccMinCir || !s.EtatContrainteThermique || !s.TypeProtDefaut) {
        SignaleServiceAbsent(doc, rec, QStringLiteral("contrainte thermique du neutre"), nullptr);
        return false;
    }
    const bool normal = rec.DataSais.ModeCir == 1 || rec.DataSais.ModeCir == 2;
    const bool terre = rec.ReseauTerre.TypeResTerre != TTypeReseauTerre(0) && PresenceReseauTerre(doc, normal);
    ZAmontCirReutilisable(doc, rec, terre);
    s.CalculIccMinCir(doc, rec);
    const int etat = s.EtatContrainteThermique(doc, rec, rec.DataForc.NBCN, s.TypeProtDefaut(doc, rec), 2,
                                                rec.DataForc.SN);
    // State 1 passes only when the circuit's NonAssSurchCCC option tolerates it; a state other
    // than 0 or 1 fails.
    return etat == 0 || (etat == 1 && rec.CirOptions.NonAssSurchCCC);
}

void VerifCoefSymetrie(TProjectDocument& doc, TRecCir& rec, bool parallel)
{
    if (rec.DataSais.TypRecepteur == 10)
        return;
    const TRecCan& can = doc.FRecCan;
    bool ph;
    if (rec.DataForc.NBCPHForce) {
        // A forced phase count is judged by recalculating with a factor of 0.8: 95 mm² in place
        // against 110 required sets ph. The local sectionMin is not written back here, since the
        // result is only advice.
        TSectionTheoInput in = SectionTheoInputCir(doc, rec, rec.DataForc.NBCPH,
                                                   double(rec.DataSais.KT) * rec.DataSais.KN * 0.8,
                                                   rec.CirConformite.I2Prot);
        float sectionMin = rec.DataHors.SectionMin;
        in.sectionMin = &sectionMin;
        ph = rec.DataForc.SPH <= CalculSectionTheoIz(doc, in);
    } else
        ph = parallel || IsCritere(2, rec.DataResult.Critere.text());
    // Decided before ph is narrowed by the phase count, so a phase shortfall with a single
    // conductor also keeps the neutral out.
    const bool ne = rec.DataSais.TypeHarmoniq >= 3 && rec.DataForc.NBCN >= 2 && !ph;
    ph = ph && rec.DataForc.NBCPH > 1;
    const bool norme = rec.DataHors.KDesequil > 0.81f && IsNormeCoefSymetrie(can.DefVar.CODE_NORME) &&
                       doc.FOptCalc.OptCalcCab.AppliquerFs;
    QString prefixe;
    if (ph)
        prefixe += QStringLiteral("Ph");
    if (ph && ne)
        prefixe += QStringLiteral(" et ");
    if (ne)
        prefixe += QStringLiteral("Ne");
    if (!prefixe.isEmpty())
        prefixe += QStringLiteral(" : ");
    const bool type2 = doc.FerCables && doc.FerCables->DataDB().TypeConduct == 2;
    if ((ph || ne) && !type2 && can.CabPol != MULTIPOL && norme && can.IErrDon == 0 && rec.DataSais.Longueur > 0)
        doc.Warning(rec.DataSais.RepCir.text(),
                    QStringLiteral("%1 La norme demande de tenir compte du coef fs symétrie.\rCe coefficient vaut 0,8, "
                                   "lorsque la disposition des conducteurs en parallèle n'est pas symétrique.\rSi vous "
                                   "voulez appliquer ce coefficient de 0,8, cochez \"Appliquer Fs\" dans l'écran de "
                                   "saisie")
                        .arg(prefixe),
                    0, mtInformation);
}

void AjusteNeutrePE(TProjectDocument& doc, TRecCir& rec)
{
    TRecCan& can = doc.FRecCan;
    const float sph = rec.DataForc.SPH;
    const int16_t nbcph = rec.DataForc.NBCPH;
    if (!can.PEplusGros && (can.TPresente || can.PENPresent)) {
        can.SPEX = sph;
        const int nbPEC = rec.CirOptions.NbCabPEC;
        // Single-core cable without a PEN gets one PE conductor when NbCabPEC is 0 or 2; with
        // three conductors per phase, another value gives three.
        can.NBCPEX = ((nbPEC != 0 && nbPEC != 2) || can.CabPol == MULTIPOL || can.PENPresent) ? nbcph : int16_t(1);
    }
    if (can.NPresent || (!can.PEplusGros && can.PENPresent)) {
        can.SNX = sph;
        // Example: a 70 mm² phase with 120 in the neutral's row for the same count leaves the
        // neutral at 120.
        if (IsNeutreDimensionnant(doc, rec.DataSais.TypeHarmoniq, can.CabPol, rec.CtrlX1.ProtNeutre) && nbcph > 0 &&
            can.DtaCons2.vChoixSec(lcsNeutre, nbcph).Sec > sph)
            can.SNX = float(can.DtaCons2.vChoixSec(lcsNeutre, nbcph).Sec);
        can.NBCNX = nbcph;
    }
    CopieResultatsCable(doc, rec);
}

void CopieSectionsCalculees(const TRecCan& can, TCirResultForc& forc)
{
    if (!forc.NBCPHForce)
        forc.NBCPH = can.NBCPHX;
    if (!forc.SPHForce)
        forc.SPH = can.SPHX;
    if (!forc.NBCNForce)
        forc.NBCN = can.NBCNX;
    if (!forc.SNForce)
        forc.SN = can.SNX;
    if (!forc.NBCPEForce)
        forc.NBCPE = can.NBCPEX;
    if (!forc.SPEForce)
        forc.SPE = can.SPEX;
}

} // namespace fer
