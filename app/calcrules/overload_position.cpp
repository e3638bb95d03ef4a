/*
 * Decides where the overload (thermal) protection of a circuit sits, and checks that the circuit's
 * conductors agree with their PE, their earthing scheme and the upstream distribution. The
 * functions work on the circuit record passed in, together with the upstream data and the adjacent
 * records already loaded in the project document, so these must belong to that circuit before a
 * call. The position lives in PosThermique: one function proposes a default and reports it,
 * another lists the positions excluded and replaces a current one that is excluded. The conductor
 * check corrects the record in place, leaves an error number in the calculation record and issues
 * warnings.
 */
#include "calcrules/overload_position.h"

#include "calculation/c_amont.h"
#include "document/upstream_polarity.h"
#include "calculation/earth_fault_rules.h"
#include "document/project_document.h"
#include "helpers/protection_kinds.h"
#include "records/rec_cir.h"
#include "helpers/message_dialogs.h"

namespace fer {

namespace {

using C = TContenu;

// The codes accepted are 8, 10 to 16 and 18; 9 and 17 fall outside.
bool SurchSansProtection(uint8_t k) { return k == 8 || (k >= 10 && k <= 16) || k == 18; }

// A null upstream gives false, so a missing supply side never counts as lacking overload
// protection.
bool AmontSansSurcharge(const TCAmont* a)
{
    return a != nullptr && IsWithoutOwnOverloadKind(a->FData.ProtA) && SurchSansProtection(a->FData.ProtSurchA);
}

// Shows the text in a dialog, or else files it as a warning under the circuit's reference.
void Message(TProjectDocument& doc, const TRecCir& rec, const QString& text, bool dialog, TMsgDlgType type)
{
    if (dialog)
        MessageDlgEx(text, type, mbOK, 0, doc.HostWidget());
    else
        doc.Warning(rec.DataSais.RepCir.text(), text, 0, type);
}

const QString kAmont = QStringLiteral(
    "La protection thermique est considérée  par défaut comme étant en amont du circuit. "
    "Cette proposition est modifiable dans le champ \"Thermique\".");

// Contents not listed, tcNeant among them, count as zero phases, so they never ask more than the
// upstream offers.
int NbPhases(C c)
{
    switch (c) {
    case C::tc3PT:
    case C::tc3PNT:
    case C::tc3P:
    case C::tc3PN:
    case C::tc3PPEN:
        return 3;
    case C::tc2P:
    case C::tc2PT:
        return 2;
    case C::tcPNT:
    case C::tcPN:
    case C::tc1P:
    case C::tc1PT:
        return 1;
    default:
        return 0;
    }
}

// The PEN counts as a neutral here, so a 3PPEN upstream can feed contents that use the neutral.
bool AvecNeutre(C c) { return c == C::tc3PNT || c == C::tc3PN || c == C::tcPNT || c == C::tcPN || c == C::tc3PPEN; }

// The upstream board or trunking lacks phases or the neutral that the contents use.
bool AmontIncompatible(const TProjectDocument& doc, C c)
{
    const TTRec& amont = doc.FRecFer.Amont;
    // Record types 26 and 28 share the board layout, while 27 is read as a trunking; another type
    // leaves the contents unknown.
    C up = C::tcNeant;
    if (amont.recordType() == 26 || amont.recordType() == 28)
        up = amont.Tab.HorsData.ContenuTab;
    else if (amont.recordType() == 27)
        up = amont.Kan.KanData.ContenuKan;
    // With either side unknown there is nothing to compare, and the circuit passes as compatible.
    if (up == C::tcNeant || c == C::tcNeant)
        return false;
    // For example 3PN under 3P fails although both have three phases, because the neutral is
    // missing; PN under 3PN passes, with 1 phase against 3.
    return NbPhases(c) > NbPhases(up) || (AvecNeutre(c) && !AvecNeutre(up));
}

} // namespace

// Returns false as soon as one of the two upstream sides lacks overload protection, and true when
// neither side exists. The dialog takes precedence over the log; with both flags false it is a
// silent query.
bool ChercheProtSurchargeAmont(TProjectDocument& doc, const TRecCir& rec, bool dialog, bool log)
{
    if (!AmontSansSurcharge(doc.Amont()) && !AmontSansSurcharge(doc.AmontS()))
        return true;
    const QString text =
        QStringLiteral("Aucune protection contre les surcharges n'a été trouvée en amont. Vérifiez votre choix.");
    if (dialog)
        MessageDlgEx(text, mtWarning, mbOK, 0, doc.HostWidget());
    else if (log)
        doc.Warning(rec.DataSais.RepCir.text(), text, 0, mtError);
    return false;
}

// Besides answering, this writes the overload current INSUR from the upstream data. Without
// upstream data the answer can still be true, and INSUR then keeps its previous value.
bool ProtThermiqueAmontApplicable(TProjectDocument& doc, TRecCir& rec)
{
    const uint8_t pos = rec.PosThermique;
    if (!((pos == 2 || pos == 5) && IsWithoutOwnOverloadKind(rec.DataSais.ProtBase) && rec.StyleSpec == 2 &&
          !rec.CirVariateur))
        return false;
    if (doc.Amont()) {
        const TDonAmont& a = doc.Amont()->FData;
        rec.DataForc.INSUR = (a.PosTherVariatA != 1 && a.PosTherVariatA != 2) ? a.IBVariatA : a.InSurSurchA;
    }
    return true;
}

// The flags are only ever cleared here, so a calculation already switched off stays off.
void AppliqueOptionSansCalcCC(TProjectDocument& doc, TRecCir& rec)
{
    if (doc.Amont() && doc.Amont()->FData.IsAlimVariatA) {
        rec.IsCalcCI = false;
        rec.IsCalcCC = false;
    }
}

// Overwrites PosThermique with the default for the circuit's base, style and receiver kind.
// Positions 1 and 5 are set silently; 2 and 3 come with a text for the user.
void AvertProtThermiqueAmont(TProjectDocument& doc, TRecCir& rec, bool dialog)
{
    const uint8_t base = rec.DataSais.ProtBase;
    const uint8_t kind = rec.DataSais.TypRecepteur;
    QString text;
    if (!IsWithoutOwnOverloadKind(base)) {
        rec.PosThermique = 1;
    } else if (rec.StyleSpec == 1 || rec.StyleSpec == 2 || rec.CirVariateur) {
        rec.PosThermique = 5;
    } else if (kind < 1 || kind > 5) {
        // Both flags are false because the outcome is reported once, by the text chosen here.
        if (ChercheProtSurchargeAmont(doc, rec, false, false)) {
            rec.PosThermique = 2;
            text = kAmont;
        } else {
            rec.PosThermique = 3;
            text = QStringLiteral("La protection contre les surcharges %1 assurée par la protection thermique en %2")
                       .arg(QStringLiteral("sera"), QStringLiteral("Aval"));
        }
    } else if (base == 11) {
        rec.PosThermique = 2;
        text = kAmont;
    } else {
        rec.PosThermique = 3;
        text = QStringLiteral(
            "La protection thermique considérée par défaut comme intégrée au récepteur, est mise à "
            "\"En aval\". Cette proposition est modifiable dans le champ \"Thermique\".");
    }
    if (base >= 18 && base <= 20)
        rec.KDeclFusForc = false;
    AppliqueOptionSansCalcCC(doc, rec);
    if (!text.isEmpty())
        Message(doc, rec, text, dialog, mtWarning);
}

// A set bit in exclues marks a position that may not be chosen. Positions 1 to 5 are the
// candidates, and the current one is kept if it remains allowed.
void PositionsThermiquesPossibles(TProjectDocument& doc, TRecCir& rec, std::bitset<256>& exclues)
{
    if (rec.PosThermique == 0)
        rec.PosThermique = 1;
    exclues.reset();
    exclues.set(0);
    for (int p = 6; p < 256; ++p)
        exclues.set(std::size_t(p));
    // An empty record stands in for a missing upstream, which spares the tests below a null check.
    const TDonAmont none;
    const TDonAmont& a = doc.Amont() ? doc.Amont()->FData : none;
    const bool variateur = rec.CirVariateur;
    // Exactly one of 5, 3 and 2 is ruled out here, whatever the protection base.
    int d = 5;
    if (variateur)
        d = 3;
    else if (rec.StyleSpec == 2 && a.PosTherVariatA != 1 && a.PosTherVariatA != 2)
        d = 2;
    exclues.set(std::size_t(d));
    const uint8_t base = rec.DataSais.ProtBase;
    const bool sans = IsWithoutOwnOverloadKind(base);
    if (sans) {
        exclues.set(1);
    } else {
        exclues.set(2), exclues.set(4), exclues.set(5);
    }
    if (!exclues.test(rec.PosThermique))
        return;
    // Reached only when the current position is excluded. For example, style 2 without own
    // overload protection, no CirVariateur and upstream PosTherVariatA 0 excludes 2; a circuit at
    // 2 then moves to 5.
    uint8_t p = 1; // a base with a device: its own device
    if (!sans)
        p = 1;
    else if (rec.StyleSpec == 2 && !variateur)
        p = rec.PosThermique == 5 ? 2 : 5;
    else if ((base == 10 || base == 16 || base == 18) && !variateur)
        p = 4;
    else if (variateur)
        p = 5;
    else if (SurchSansProtection(a.ProtSurchA))
        p = rec.DataSais.TypRecepteur == 10 ? 4 : 3;
    else
        p = 2;
    rec.PosThermique = p;
    // The replacement may itself have been excluded above, so its bit is cleared to keep the list
    // consistent with PosThermique.
    exclues.reset(p);
}

float GetIccMinCir(const TProjectDocument& doc, const TRecCir& rec)
{
    const float a = rec.CtrlX1.ICC1, b = rec.CtrlX1.ICC2Min, id = rec.CtrlX1.ID;
    float m = 0;
    // Zero or less means no value: 0 and 800 give 800, while 900 and 800 give 800.
    if (a > 0 && b > 0)
        m = a < b ? a : b;
    else
        m = a > 0 ? a : (b > 0 ? b : 0);
    // The earth-fault current counts when it is computed for the circuit.
    if (id > 0 && !IsIDefautCalcule(doc, rec) && (m <= 0 || id < m))
        m = id;
    return m;
}

void VerifConducteursCir(TProjectDocument& doc, TRecCir& rec)
{
    const C c = rec.DataSais.CabContenu;
    const bool avecPE =
        c == C::tc3PT || c == C::tc3PNT || c == C::tcPNT || c == C::tc3PPEN || c == C::tc2PT || c == C::tc1PT;
    const uint8_t kind = rec.DataSais.TypRecepteur;
    const QString rep = rec.DataSais.RepCir.text();
    // A reference into the calculation record: a later check overwrites the number of an earlier
    // one, while the warnings of both remain.
    int& err = doc.FRecCan.IErrDon;
    const bool reseauTerre = rec.ReseauTerre.TypeResTerre != TTypeReseauTerre::rt_SansResTe;
    if (!avecPE && !reseauTerre && (rec.DataSais.ProtUC == 1 || rec.DataSais.ProtUC == 6) && kind != 10 && kind != 11) {
        err = 22;
        doc.Warning(rep,
                    QStringLiteral("Ajouter le PE ou le réseau terre ou choisir équipotentialité des masses (C22)"),
                    222, mtError);
    }
    // This must precede the test of forced conductors below, which would otherwise react to PE
    // values the circuit no longer has.
    if (!avecPE) {
        rec.DataForc.NBCPE = 0;
        rec.DataForc.SPE = 0;
        rec.DataForc.NBCPEForce = false;
        rec.DataForc.SPEForce = false;
        if (rec.DataSais.CabMode == TModePol::MULTI_et_T)
            rec.DataSais.CabMode = TModePol::MULTI;
    }
    // Forced conductors of a mixed arrangement: multi-core up to the option's
    // section, else single-core as the user chooses (a locked circuit stays single-core).
    const TCirResultForc& f = rec.DataForc;
    if (rec.DataSais.CabMode == TModePol::MIXTE &&
        (f.SPHForce || f.SNForce || f.SPEForce || f.NBCPHForce || f.NBCNForce || f.NBCPEForce)) {
        // The limit itself belongs to the other branch: with a limit of 50, a section of 35 gives
        // multi-core and 50 does not. A section near zero, as when only another conductor is
        // forced, gives UNI_Trefle.
        if (f.SPH < doc.FOptCalc.OptCalcCab.SMaxMulti) {
            rec.DataSais.CabMode = f.SPH < 0.01f ? TModePol::UNI_Trefle : TModePol::MULTI;
            doc.Warning(rep, QStringLiteral("L'option Pôle est validée en multipolaire ou unipolaire (C65)"), 265,
                        mtWarning);
        } else {
            bool uni = true;
            // A calculation that opens no window takes the answer's default: single-core.
            if (!rec.DataSais.Verrou && !doc.FCalculSansFenetre)
                uni = MessageDlgEx(QStringLiteral("Voulez-vous choisir un câble unipolaire ? (C85)"), mtConfirmation,
                                   mbYes | mbNo, 285, doc.HostWidget()) == mrYes;
            rec.DataSais.CabMode = uni ? TModePol::UNI_Trefle : TModePol::MULTI;
        }
    }
    // Without upstream data the scheme is 0, which triggers neither of the two scheme checks.
    const uint8_t schema = doc.Amont() ? doc.Amont()->FSchemaA : 0;
    if (c == C::tc3PPEN && (schema == 2 || schema == 4)) {
        err = 25;
        doc.Warning(rep, QStringLiteral("Le conducteur PEN est réservé au schéma TN (C25)"), 225, mtError);
    }
    const bool neutre = c == C::tc3PNT || c == C::tc3PN || c == C::tcPNT || c == C::tcPN;
    // A UPS found on either side lifts the objection to a neutral under scheme 1.
    const bool asi = doc.Amont() && (doc.Amont()->FAsiTrouveN || doc.Amont()->FAsiTrouveS);
    if (neutre && schema == 1 && !asi) {
        err = 24;
        doc.Warning(rep, QStringLiteral("Schéma IT sans NEUTRE semble contredire la présence du neutre (C24)"), 224,
                    mtError);
    }
    // Conductors the upstream distribution cannot give are taken from it.
    if (AmontIncompatible(doc, rec.DataSais.CabContenu) && doc.EditServices.AffectPolNwCir) {
        // Kept because the service may leave the contents as they were; the user is warned only of
        // a real change.
        const C avant = rec.DataSais.CabContenu;
        const TPolAmont up = PolAmontDe(doc.FRecFer.Amont, false);
        doc.EditServices.AffectPolNwCir(rec, up.PhAm, up.RegNe, up.TrBTBTAm, up.PENAm);
        if (rec.DataSais.CabContenu != avant)
            doc.Warning(rep,
                        QStringLiteral("Les conducteurs du circuit ont été modifiés pour être compatibles avec ceux du "
                                       "tableau amont (C7)"),
                        207, mtWarning);
    }
    if (kind == 7 && doc.FRecFer.Aval.recordType() == 27 && doc.FRecFer.Aval.Kan.KanData.LongKan == 0)
        doc.Warning(rep, QStringLiteral("La longueur de la canalisation préfabriquée est nulle ! (K4)"), 404, mtError);
}

} // namespace fer
