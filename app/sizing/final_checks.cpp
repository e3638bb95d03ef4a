/*
 * Runs the closing checks on a sized circuit, in two passes that turn doubtful results into
 * warnings and, for some of them, into a changed state of the circuit's record. The first pass can
 * recompute the conformity figures and tests the bare-copper earth conductor; the second goes from
 * subject to subject, from armoured cable to busbar trunking. Both work on the record passed in
 * and on the document's shared calculation record, which must still describe the same circuit. In
 * the second pass the order counts, since EtatCir is changed along the way and read again further
 * down.
 */
#include "helpers/protection_kinds.h"
#include "sizing/final_checks.h"

#include "calcrules/conductor_constants.h"
#include "calcrules/hand_protection.h"
#include "calculation/c_amont.h"
#include "calculation/earth_network.h"
#include "calculation/small_routines.h"
#include "catalogues/dta_cons.h"
#include "catalogues/irve_catalogue.h"
#include "catalogues/puis_std.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "helpers/cir_predicates.h"
#include "protection/pole_arrangements.h"
#include "protection/protection_settings.h"
#include "records/rec_cir.h"
#include "records/trunking_record.h"
#include "sizing/bare_copper_earth.h"
#include "sizing/conformity_values.h"
#include "sizing/criteria_notices.h"
#include "sizing/device_record.h"
#include "sizing/joule_loss_study.h"
#include "sizing/upstream_conditions.h"
#include "sizing/vital_and_charging_checks.h"

#include "platform/rtl/rtl_errors.h"

#include <algorithm>

namespace fer {

namespace {

// States 4 and 8 are also those the second pass sets itself, so a circuit it has marked still
// passes this test.
bool Calcule(uint8_t etat) { return etat == 0 || etat == 4 || etat == 8; }
bool Branchement(int code) { return code == 122 || code == 123 || code == 234 || code == 235; }

// A PEN is left out here but counted in AvecPE, so PEN contents are tested on their protective
// conductor and not on a neutral.
bool AvecNeutre(TContenu c)
{
    return c == TContenu::tc3PNT || c == TContenu::tc3PN || c == TContenu::tcPNT || c == TContenu::tcPN;
}

bool AvecPE(TContenu c)
{
    return c == TContenu::tc3PT || c == TContenu::tc3PNT || c == TContenu::tcPNT || c == TContenu::tc3PPEN ||
           c == TContenu::tc2PT || c == TContenu::tc1PT;
}

bool CodeBE(int code)
{
    static const int codes[] = {39, 87, 96, 104, 107, 110, 119, 120, 121};
    return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
}

// Shares 104, 107, 110 and 119 to 121 with CodeBE, but 39, 87 and 96 are found just there, so the
// two lists are not interchangeable.
bool CodeFrancais(int code)
{
    static const int codes[] = {104, 107, 110, 119, 120, 121, 228, 229, 230, 231, 232, 233};
    return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
}

const char* kCourbeLimitationAbsente =
    "La courbe de limitation du disjoncteur est absente. La saisie de l’énergie limitée du disjoncteur permettrait "
    "de diminuer la section de conducteur.";

// The charging point's data as its catalogue gives them now; a catalogue that
// cannot be read leaves the circuit's block as it is and says why.
void RelitBorne(TProjectDocument& doc, TRecCir& rec)
{
    // The refresh works on a copy: if it throws halfway, the circuit's own block has not been
    // touched.
    TBorneIRVE borne = rec.BorneIRVE;
    if (borne.IrveFichierConst.text().trimmed().isEmpty())
        return; // a charging point described by hand has no catalogue to read
    try {
        RefreshIrveRecord(borne);
    } catch (const platform::ERtlError& e) {
        doc.Warning(rec.DataSais.RepCir.text(),
                    QStringLiteral("Borne IRVE : Les données de la borne n'ont pas pu être relues du catalogue "
                                   "\"%1\" (%2).")
                        .arg(borne.IrveFichierConst.text(), e.message()),
                    0, mtWarning);
        return;
    }
    rec.BorneIRVE = borne;
}

} // namespace

void ControlesFinauxA(TProjectDocument& doc, TRecCir& rec, uint8_t mode, int idxKana)
{
    const uint8_t etat = rec.DataResult.EtatCir;
    if (!Calcule(etat))
        return;
    // Modes 1 and 3 recompute the conformity figures whatever the protection; in another mode this
    // is done just for a breaker whose IsVerifIcu is off.
    if (mode == 1 || mode == 3 || (IsBreakerKind(rec.DataSais.ProtBase) && !rec.IsVerifIcu))
        CalculConformiteCir(doc, rec, idxKana);
    WarnCircuitHorsAvisTechnique(doc, rec);
    const TTypeCalcul c = rec.CirCalcule;
    // The reason is recognised by its French wording, letter case apart, so changing that text
    // where it is stored would silence this warning.
    if (rec.DataSais.Longueur >= 1 && (c == TTypeCalcul::tc_HorsEtude || c == TTypeCalcul::tc_AutreReferentiel) &&
        rec.MotifNonCalcul.text().compare(QStringLiteral("Liaison distributeur d'énergie"), Qt::CaseInsensitive) == 0)
        doc.Warning(rec.DataSais.RepCir.text(),
                    QStringLiteral("%1: Vérifiez que la section et le type de câble sont ceux imposés par le "
                                   "fournisseur d'énergie.")
                        .arg(rec.DataSais.RepCir.text()),
                    0, mtWarning);
    // A4 the earth conductor of a bare-copper network
    if (rec.ReseauTerre.TypeResTerre == TTypeReseauTerre::rt_CuNuTe) {
        // The trial sections of the search leave the calculation record as it was.
        TRecCan& can = doc.FRecCan;
        const TRecCan saved = can;
        CalculSectionTerreTheo(doc, rec);
        can = saved;
        // Copied after the theoretical section has been worked out, because that call receives the
        // circuit's record too and may change it. SteTheo lives in that record, so the restore of
        // `can` does not undo it.
        const TCirConformite cf = rec.CirConformite;
        // An undersized conductor is still accepted when KS2PE_I2Lim holds and KS2PE_I2mxTpm does
        // not; a zero I2LimPE also keeps the error away. With SteTheo 35, a section of 25, a
        // non-zero I2LimPE and both flags true, the error is raised.
        if (rec.ReseauTerre.SteTheo > SectionCuResTerre(doc, rec.ReseauTerre) && cf.I2LimPE != 0 &&
            !(!cf.KS2PE_I2mxTpm && cf.KS2PE_I2Lim)) {
            doc.Warning(rec.DataSais.RepCir.text(), QStringLiteral("La section du conducteur de terre terminal est insuffisante."),
                        0, mtError);
            // The error code has to follow the restore above, which would otherwise wipe it from
            // the calculation record.
            can.IErrDon = 43;
            rec.IErreurCir = 43;
        }
    }
}

// Unlike the first pass, this one does not stop for a state other than 0, 4 or 8: B4 alone is held
// to that test. Besides what the called checks may do to the record, EtatCir is set here by B4,
// B6, B9, B11, B12 and B14.
void ControlesFinauxB(TProjectDocument& doc, TRecCir& rec, uint8_t /*mode*/, int idxKana)
{
    TRecCan& can = doc.FRecCan;
    // The circuit's mark, made only for a warning.
    const auto rep = [&rec] { return rec.DataSais.RepCir.text(); };
    const TCAmont* amont = doc.Amont();
    const TSourceData* normale = doc.SourceNormale();
    const int kind = rec.DataSais.ProtBase;
    const int code = can.DefVar.CODE_NORME;
    const uint8_t uc = rec.DataSais.ProtUC;
    const TContenu contenu = rec.DataSais.CabContenu;
    // Without upstream data the scheme is 0, a value that B11 and B13 do not accept, so both stay
    // silent.
    const uint8_t schema = amont ? amont->FSchemaA : 0;

    // B1 armoured cable
    const uint8_t ucA = amont ? amont->FData.ProtUCA : 1;
    // With no upstream data its protection code is taken as 1, which lies outside these values, so
    // a missing upstream does not hold back the armoured-cable warning.
    const auto ddr = [](uint8_t u) { return (u >= 2 && u <= 5) || u == 7; };
    if ((can.CabPol == UNIPOL || can.CabPol == TSEPAREE) && rec.Arme && !ddr(uc) && !ddr(ucA) &&
        !(normale && normale->FData.Frequence == 3))
        doc.Warning(rep(),
                    QStringLiteral("Câble armé: Aucune vérification n'a été faite sur le PE. Prévoir le cas échéant "
                                   "une protection DDR"),
                    0, mtError);
    // B2 device class
    {
        TDataCompApp dc = rec.DataComplement;
        // Derived again from ProtBase at each pass, so the class follows a change of protection.
        dc.ProtType = uint8_t(ClasseProtBase(kind));
        rec.DataComplement = dc;
    }
    // B3 hand-chosen protection
    if (kind != 15)
        VerifParamProtManuelle(doc, rec);
    // B4
    const TCirResultForc f = rec.DataForc;
    // `f` is a copy taken once VerifParamProtManuelle has had the record: it shows what that check
    // left in the forced values, but not a later change.
    if (Calcule(rec.DataResult.EtatCir)) {
        const uint8_t typ = rec.DataSais.TypRecepteur;
        if ((f.NBCPH > 1 || f.NBCN > 1 || f.NBCPE > 1) && rec.CirCalcule == TTypeCalcul::tc_AutreReferentiel &&
            (typ == 6 || typ == 10))
            doc.Warning(rep(),
                        Branchement(code)
                            ? QStringLiteral("(NF C15100-1) § 52_La mise en parallèle de plusieurs conducteurs est "
                                             "interdite pour la réalisation du branchement NF C14-100")
                            : QStringLiteral("La mise en parallèle de plusieurs conducteurs est interdite pour la "
                                             "réalisation du branchement NF C 14100§5.2"),
                        0, mtError);
        // The phase current comes from the shared PuisStd object and not from the record, so that
        // object must still hold this circuit. Without the object 0 is used, and the 0.01
        // threshold below drops the imbalance check.
        const double ibPhase = doc.PuisStd ? doc.PuisStd->IbParPhase() : 0.0;
        const uint8_t cr = uint8_t(rec.ContenuRecepteur);
        const bool monoRecepteur = cr == 5 || cr == 6 || cr == 8 || cr == 9 || cr == 10 || cr == 11;
        // Five per cent of margin is allowed: with GetINProt giving 100 A, 104 A passes and 106 A
        // warns.
        if (ibPhase > 0.01 && rec.DataResult.IBC > 0.01f && monoRecepteur &&
            ibPhase > 1.05 * GetINProt(can.ProtFictiveCir, rec.CalibreDeclasse, f.INCC, f.INSUR)) {
            doc.Warning(rep(),
                        QStringLiteral("Le circuit qui comporte %1 récepteur(s) est déséquilibré. Vous devez calibrer "
                                       "ou vérifier que la protection surcharge est ≥ à %2 A.")
                            .arg(rec.DataSais.NbRecept)
                            .arg(QString::number(ibPhase, 'f', 1)),
                        0, mtWarning);
            // With PosThermique at 3 or 4 the warning is given but the state stays as it was.
            if (rec.PosThermique != 3 && rec.PosThermique != 4)
                rec.DataResult.EtatCir = 8;
        }
        if ((contenu == TContenu::tc2P || contenu == TContenu::tc2PT) && rec.CtrlX1.ProtNeutre == 1) {
            QString ref;
            // The clause is quoted for the C15100 family; for another one `ref` stays empty and
            // the message ends without it.
            if (can.DefVar.Famille.text().trimmed().compare(QStringLiteral("C15100"), Qt::CaseInsensitive) == 0)
                ref = Branchement(code) ? QStringLiteral("(NF C15100-1) §431.1.2")
                                        : QStringLiteral("(cf. NFC 15 100 §431.1.2)");
            doc.Warning(rep(),
                        QStringLiteral("Les pôles de la protection sont en 2P1D. Une des deux phases n'étant pas "
                                       "protégée, aucun point neutre artificiel ne doit être créé en aval de ce "
                                       "circuit. %1")
                            .arg(ref),
                        0, mtWarning);
        }
        // Without upstream data the input keeps its default scheme and upstream protection.
        TPoleNeutreInput in;
        if (amont) {
            in.SchemaN = amont->FSchemaA;
            in.IsDDRImmediatA = amont->FData.IsDDRImmediatA;
            in.PolProtA = amont->FData.PolProtA;
            in.ProtA = amont->FData.ProtA;
        }
        in.IsC15100France = can.DefVar.IsC15100France;
        // The standard's name goes only into the IT text of a verified device.
        if (rec.IsVerifIcu && in.SchemaN == 4)
            in.NameNorme = can.DefVar.NORME.text().trimmed();
        // Receivers 6, 7 and 10 are passed as false, the others as true; an empty text means there
        // is nothing to report.
        const QString pn = WarningPoleNeutreText(in, !(typ == 6 || typ == 7 || typ == 10), rec.IsVerifIcu,
                                                 rec.CtrlX1.ProtNeutre, uc, 0);
        if (!pn.isEmpty())
            doc.Warning(rep(), pn, 0, mtWarning);
    }
    // B5 reduced neutral
    const uint8_t pn = rec.CtrlX1.ProtNeutre;
    // Read again here because B4 may just have set it to 8, a state this check accepts.
    const uint8_t etat = rec.DataResult.EtatCir;
    // Total sections are compared, not single conductors: one 50 mm² phase against two 25 mm²
    // neutrals gives 50 > 50, so no warning, whereas 1 × 35 against 1 × 16 counts as a reduced
    // neutral.
    if ((can.DefVar.Is1P1DAuto || can.DefVar.IsDemiNeAutorSansDecl) && rec.IsCalcSI && (etat == 0 || etat == 8) &&
        (pn == 3 || pn == 4 || pn == 5 || pn == 13) && AvecNeutre(contenu) &&
        float(f.NBCPH) * f.SPH > float(f.NBCN) * f.SN && IsCritere(2, rec.DataResult.Critere.text()))
        doc.Warning(rep(),
                    QStringLiteral("Attention. Le conducteur de neutre réduit n'est peut-être pas protégé contre les "
                                   "surcharges. Vérifier votre choix"),
                    0, mtWarning);
    // B6 PEN in wet or explosive-risk zones
    if (CodeBE(code) && (rec.CirCoefs.BE2 || rec.CirCoefs.BE3) && contenu == TContenu::tc3PPEN) {
        doc.Warning(rep(), QStringLiteral("Le conducteur PEN n'est pas autorisé en zone BE2 ou BE3"), 0, mtError);
        // Set whatever state the earlier checks left.
        rec.DataResult.EtatCir = 4;
    }
    // B7 safety circuits
    if (CodeFrancais(code))
        VerifCircuitVital(doc, rec);
    // B8 Joule losses
    CalculCoutPertesJoule(doc, rec);
    // B9 charging point
    if (IsCirType5Attr10(rec)) {
        // Mode 4 is judged on the stored block, before the catalogue is read again, so a point
        // stored as mode 4 is not refreshed here.
        if (rec.BorneIRVE.IrveModeT4 != 1) {
            RelitBorne(doc, rec);
            // The refresh comes first so that the differential check below works on the
            // catalogue's present data where they could be read. Besides breakers, kind 11 is
            // accepted; its record is read as a TTypInter instead of a TTypDIS.
            if (!IsBreakerKind(kind) && kind != 11) {
                doc.Warning(rep(), QStringLiteral("Borne IRVE : Le type de protection sélectionné n'est pas correct."),
                            0, mtError);
                rec.DataResult.EtatCir = 8;
            } else {
                // Type 0 goes to the check when ModeChoixProtec is 3 or the device's record cannot
                // be read.
                uint8_t type = 0;
                if (rec.CtrlX1.ModeChoixProtec != 3) {
                    TTypDIS dis{};
                    TTypInter inter{};
                    if (kind == 11 ? LitInterCir(doc, rec, inter) : LitAppareilCir(doc, rec, dis))
                        type = kind == 11 ? inter.TypeDifferentiel : dis.TypeDifferentiel;
                }
                VerifDDRBorneIRVE(doc, rec, type);
            }
        } else {
            doc.Warning(rep(),
                        QStringLiteral("Borne IRVE : La borne est de type \"Mode 4\", Le DDR n'est pas obligatoire."),
                        0, mtWarning);
        }
    }
    // B10 bare copper earth conductor
    if (can.DefVar.IsC15100France && rec.ReseauTerre.TypeResTerre != TTypeReseauTerre::rt_SansResTe &&
        !doc.FOptCalc.OptCalcCab.TypePEMin && uc == 7)
        doc.Warning(rep(),
                    QStringLiteral("Vérifiez que la section du conducteur de terre en cuivre nu est conforme au "
                                   "tableau A.54 de la NF C15-100."),
                    0, mtWarning);
    // B11 PE continuity
    rec.IsAbsencePEEnEquipo = false;
    // The flag is cleared beforehand, so one set by an earlier pass does not outlive its cause.
    // PEN contents count as having a PE and do not trigger the warning.
    if (rec.IsCalcCI && (code == 103 || code == 118 || code == 122 || code == 123) && !AvecPE(contenu) &&
        rec.ReseauTerre.TypeResTerre == TTypeReseauTerre::rt_SansResTe && (schema == 1 || schema == 3 || schema == 4) &&
        uc == 7) {
        doc.Warning(rep(),
                    QStringLiteral("La continuité du conducteur de protection n’est pas assurée. Vérifiez la "
                                   "conformité de votre installation."),
                    0, mtWarning);
        rec.IsAbsencePEEnEquipo = true;
        // The justification is looked for in TexteDesiComp: once it is filled, the warning above
        // remains but the state is no longer set to 4.
        if (rec.TextesComp.TexteDesiComp.text().isEmpty()) {
            doc.Warning(rep(),
                        QStringLiteral("L'absence de PE et avec « Equipot  » nécessite une justification "
                                       "supplémentaire."),
                        0, mtError);
            rec.DataResult.EtatCir = 4;
        }
    }
    // B12 let-through energy of breakers
    if ((code == 118 || code == 122 || code == 123) && can.DonCrbeI2t.Num <= 0 && IsBreakerKind(kind)) {
        // An energy of 0 or less counts as not entered. An unforced phase section then gets the
        // notice at once, a forced one just when a stress exceeds its limit; an entered value is
        // recalled in a warning instead.
        const double i2tAdm = rec.I2tAdm;
        if (!f.SPHForce && rec.IsCalcCC && i2tAdm <= 0)
            doc.Warning(rep(), QString::fromUtf8(kCourbeLimitationAbsente), 0, mtInformation);
        if (f.SPHForce && rec.IsCalcCC && i2tAdm <= 0) {
            const TCirConformite cf = rec.CirConformite;
            // The range test relies on the declaration order of TContenu: a value inserted between
            // tc3PT and tc3PN would be taken for contents with phases to check.
            const bool phases = (contenu >= TContenu::tc3PT && contenu <= TContenu::tc3PN) ||
                                contenu == TContenu::tc3PPEN || contenu == TContenu::tc2P ||
                                contenu == TContenu::tc2PT;
            // The comparisons are strict, so a stress equal to its limit passes. One failing
            // conductor is enough, and a neutral or PE that the contents do not have is not looked
            // at.
            const bool echec = (phases && cf.I2mxTpmPH > cf.KS2PH) ||
                               (AvecNeutre(contenu) && cf.I2mxTpmNE > cf.KS2NE) ||
                               (AvecPE(contenu) && cf.I2mxTpmPE > cf.KS2PE);
            if (echec) {
                doc.Warning(rep(), QString::fromUtf8(kCourbeLimitationAbsente), 0, mtInformation);
                rec.DataResult.EtatCir = 4;
            }
        }
        if (i2tAdm > 0)
            doc.Warning(rep(),
                        QStringLiteral("La valeur de %1 A²s est saisie pour l'I²t de la protection.")
                            .arg(QString::number(i2tAdm, 'f', 1)),
                        0, mtWarning);
    }
    // B13 breaking capacity under line voltage
    if (IsBreakerKind(kind) && schema == 3 && rec.IsVerifIcu) {
        const TIkIcuIcm n = can.GIkIcuIcmN, s = can.GIkIcuIcmS;
        const uint8_t m = rec.DataSais.ModeCir;
        // Mode 1 looks at the normal side, 3 at the backup side and 2 at both. In mode 2, an IfMax
        // of 6 against an Ik23Max of 5 on the backup side is enough, even when the normal side is
        // in order.
        const bool depasse = ((m == 1 || m == 2) && n.IfMax > n.Ik23Max) || ((m == 3 || m == 2) && s.IfMax > s.Ik23Max);
        // The device's record is read only when the currents ask for its poles.
        TTypDIS dis{};
        // A device whose record cannot be read gives no warning.
        if (depasse && LitAppareilCir(doc, rec, dis) && !dis.Poles.at(2))
            doc.Warning(rep(),
                        QStringLiteral("Ik Mono ou Ief est > à Ik Tri.\rVérifiez dans la fiche de la protection que "
                                       "Icu sous la tension composée est ≥ à Ief%1\rSi cette condition n'est pas "
                                       "remplie, sélectionnez un autre disjoncteur dans la liste.")
                            .arg(QStringLiteral(", ou qu'il y a coordination dans les tables fabricant.")),
                        0, mtWarning);
    }
    // B14 withstand current of a fed busbar trunking
    const TRecKan& kan = doc.FRecFer.Aval.Kan;
    // Aval is a union, so its record type must be tested before a field of `kan` is read.
    if (Branchement(code) && rec.DataSais.TypRecepteur == 7 && doc.FRecFer.Aval.recordType() == 27 && kan.VerifIcw) {
        const TTypKan* type = nullptr;
        // TypDistrKan 5 takes the Kas list and another value the Kan list, so idxKana has to be an
        // index into the list chosen here.
        if (can.DtaCons && idxKana > 0)
            type = (kan.KanData.TypDistrKan == 5 ? can.DtaCons->Kas : can.DtaCons->Kan).At(idxKana);
        const double icw = type ? double(type->ICW1) : -1.0;
        // A trunking not found in the catalogue arrives as -1. It and a value of 255 are not
        // compared with the fault current; the user is asked to check instead, and the state does
        // not change.
        if (icw < 0 || icw == 255) {
            doc.Warning(rep(), QStringLiteral("Vérifier l'Icw de la canalisation préfabriquée"), 0, mtWarning);
        } else {
            // The larger of the two sides is used whatever the supply mode. A withstand of 50
            // against 62 raises the error; equal values pass.
            const double ik = std::max(double(can.GIkIcuIcmN.IkMax), double(can.GIkIcuIcmS.IkMax));
            if (ik > icw) {
                doc.Warning(rep(),
                            QStringLiteral("L'Icw (%1 A) de la canalisation préfabriquée est insuffisant par rapport à "
                                           "l'Ik Max Amont (%2 A)")
                                .arg(QString::number(icw, 'f', 2), QString::number(ik, 'f', 2)),
                            0, mtError);
                rec.DataResult.EtatCir = 4;
            }
        }
    }
}

} // namespace fer
