/*
 * Closes the calculation of one circuit by turning the error code left in the document's working
 * record, together with a last round of checks, into the circuit's state and the warnings in the
 * log. The final-state routine refreshes the cable results, lets some checks raise an error code,
 * maps that code to a state, stores it, then emits warnings that depend on the stored state. It
 * calls the TNC and PE-count warnings itself, while the PE option check is a separate entry that
 * can still change the state to 16. The routines share the document's working record and the
 * circuit record, so the order of the steps matters.
 */
#include "sizing/circuit_state.h"

#include "calcrules/conductor_checks.h"
#include "calcrules/theoretical_section.h"
#include "calcrules/voltage_drop.h"
#include "calculation/c_amont.h"
#include "calculation/earth_network.h"
#include "calculation/small_routines.h"
#include "catalogues/cable_results.h"
#include "catalogues/fer_cables.h"
#include "document/project_document.h"
#include "records/rec_cir.h"
#include "sizing/calc_errors.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace fer {

namespace {

// The PEN contents count as carrying a PE, so such a circuit also gets the warning about a PE
// absent upstream.
bool AvecPE(TContenu c)
{
    return c == TContenu::tc3PT || c == TContenu::tc3PNT || c == TContenu::tcPNT || c == TContenu::tc3PPEN ||
           c == TContenu::tc2PT || c == TContenu::tc1PT;
}

// Codes 2 and 4 both select the aluminium minimum for phase and neutral, but only code 2 extends
// it to the PE in the final-state routine.
bool Alu(uint8_t ame) { return ame == 2 || ame == 4; }

bool SansResTerre(const TRecCir& rec) { return rec.ReseauTerre.TypeResTerre == TTypeReseauTerre::rt_SansResTe; }

// The earth network replaces the PE of the contents.
bool ResTerreRemplacePE(const TRecCir& rec)
{
    // The local copy keeps the record's contents unchanged whatever the call does to its argument.
    TContenu c = rec.DataSais.CabContenu;
    return !SansResTerre(rec) && AdapteContenuResTerre(rec.ReseauTerre.TypeResTerre, c);
}

// The text ends in a comma and a space because each caller appends the consequence, either that
// the calculation may become possible or that the section may shrink.
const QString kOptionNbPE =
    QStringLiteral("Sélectionner l'option Nombre de  conducteurs de PE = Nb phase dans le volet Données "
                   "Complémentaires, ");

// The PE is absent on a link upstream and no RCD nor TT answers for it.
bool PEAbsentAmont(const TCAmont* a, uint8_t uc)
{
    // A null upstream answers false, so callers can pass it without testing. The value uc belongs
    // to the circuit itself and ProtUCA to the upstream: an upstream with ProtUCA 3 silences the
    // warning, as does uc 7 on the circuit.
    return a && a->FData.NotPEA && uc != 7 && a->FSchemaA != 2 && !(a->FData.ProtUCA >= 2 && a->FData.ProtUCA <= 5);
}

} // namespace

// True when the installation method is exactly 18 once surrounding blanks are removed: " 18 "
// matches, "18A" does not.
bool MethodeSurIsolateurs(const TRecCir& rec)
{
    const auto& pose = rec.DataSais.Pose;
    char16_t units[std::size(pose.chars)];
    // The copy takes the stored characters as 16-bit units, and the view then covers only the used
    // length, so whatever follows the text in the fixed buffer is ignored.
    std::memcpy(units, pose.chars, sizeof units);
    return QStringView(units, qsizetype(pose.length())).trimmed() == QLatin1String("18");
}

// Expects IErrDon to hold the outcome of the sizing, 0 meaning no error. With resultatFrais false
// the length, price and height left from an earlier result are cleared first; protectionOk only
// allows the messages about a non-conforming protection and does not alter the state.
void EtatFinalCir(TProjectDocument& doc, TRecCir& rec, bool resultatFrais, bool protectionOk)
{
    TRecCan& can = doc.FRecCan;
    // The circuit's mark, made only for a warning.
    const auto rep = [&rec] { return rec.DataSais.RepCir.text(); };
    if (!resultatFrais) {
        rec.DataResult.LChemin = 0;
        rec.DataResult.PrixLiaison = 0;
        rec.CtrlX2.hLiaison = 0;
    }
    CopieResultatsCable(doc, rec);
    // This snapshot is taken after the cable results are copied, and the tests below all read it
    // rather than the record.
    const TCirResultForc f = rec.DataForc;
    const uint8_t ame = rec.DataSais.AmeCable;
    if (Alu(ame) && doc.FerCables) {
        // Neutral and PE sections near zero are skipped, since an absent conductor is not an
        // undersized one. Code 29 has no case in the switch below, so a phase under the minimum
        // ends in state 16.
        const float m = doc.FerCables->FSMinNormeReel;
        if ((f.SPHForce && f.SPH < m) || (f.SNForce && f.SN > 0.0001f && f.SN < m) ||
            (ame == 2 && f.SPEForce && f.SPE > 0.0001f && f.SPE < m)) {
            doc.Warning(rep(), QStringLiteral("Câble hors catalogue (section alu trop petite) (C29)"), 229, mtError);
            can.IErrDon = 29;
        }
    }
    if (f.SPHForce) {
        // Without an earth network the PE is checked first, and a failure there skips the neutral
        // check. With an earth network the PE check is bypassed and the neutral is checked
        // directly.
        const bool peOk = !SansResTerre(rec) || VerifSectionNPE(doc, rec, f.NBCPE, true, f.SPE);
        if (peOk || !SansResTerre(rec))
            VerifSectionNPE(doc, rec, f.NBCN, true, f.SN);
    }
    if (MethodeSurIsolateurs(rec) && rec.DataHors.SectionMin > f.SPH)
        doc.Warning(rep(),
                    QStringLiteral("Mode de pose 18: La section mini doit être ≥ à %1 mm²")
                        .arg(QString::number(rec.DataHors.SectionMin, 'f', 1)),
                    0, mtWarning);
    // An otherwise successful calculation with a zero IrthMax becomes error 221, which logs the
    // missing coefficients and leaves the state at 16.
    if (can.IErrDon == 0 && rec.DataResult.IrthMax == 0)
        can.IErrDon = 221;

    // Impossible is the starting value, so a code without its own assignment below, such as 13, 29
    // or 221, ends as 16.
    uint8_t etat = 16;
    switch (can.IErrDon) {
    case 0:
        etat = VerifReglageProtForcee(doc, rec.DataSais.ProtBase, 0, rec.PosThermique, rec.DataHors.KSurC,
                                      rec.DataResult.IBC, f.INSUR, f.INCC, f.ProtCalibre, rec.InNominalDeclasse,
                                      rec.CtrlX1.ModeChoixProtec);
        // The state is stored before the next checks because they work on the record, and the
        // local value is read back from it once they have run.
        rec.DataResult.EtatCir = etat;
        // The minimum short-circuit check is skipped when the setting check already gave 8, or
        // when ProtFictiveCir is 0 or 11 to 15.
        if (etat != 8 && !(can.ProtFictiveCir == 0 || (can.ProtFictiveCir >= 11 && can.ProtFictiveCir <= 15)))
            VerifIccMinDetecte(doc, rec);
        VerifReglageSurcharge(doc, rec);
        if (rec.DataResult.EtatCir != 2 && rec.DataResult.EtatCir != 16)
            VerifI2tRecepteur(doc, rec);
        etat = rec.DataResult.EtatCir;
        // A protection that leaves the circuit without its fault protection: an
        // arc-fault device missing, or no RCD in TT (IEC 60364-4-41 411.5).
        if (etat == 0 &&
            (rec.I2tURSupI2tRec || (rec.ProtArcFault && rec.ProtArcFaultType == 0) || can.DDRManquantTT))
            etat = 8;
        break;
    case 13:
        doc.Warning(rep(), QStringLiteral("Aucune Cana. Préf. n'a été trouvée avec les critères de calcul."), 113,
                    mtWarning);
        break;
    case 43:
    case 48:
    case 49:
    case 481: etat = 4; break;
    case 51:
    case 118: etat = 8; break;
    case 221:
        doc.Warning(rep(),
                    QStringLiteral("Erreur Interne: Les coefficients correspondants au mode de pose %1 n'ont pas été "
                                   "trouvés.")
                        .arg(rec.DataSais.Pose.text().trimmed()),
                    0, mtError);
        break;
    default: break;
    }
    rec.DataResult.EtatCir = etat;

    if (protectionOk && etat == 8) {
        doc.Warning(rep(),
                    QStringLiteral("Un ou des paramètres de la protection %1 ne sont pas conformes.")
                        .arg(QStringLiteral("du circuit")),
                    0, mtWarning);
        if (rec.ProtArcFault && rec.ProtArcFaultType == 0) {
            const QString text =
                QStringLiteral("Le dispositif de détections d'arcs requis par %1 n'est pas disponible avec la "
                               "protection sélectionnée.");
            // The message cites the standard only when it requires the device for this rating.
            // With AFDDCalMax at 32, a rating of 16 gives an error naming the standard, while 40
            // gives a plain warning attributing the demand to the user.
            if (can.DefVar.AFDDRequis && can.DefVar.AFDDCalMax >= f.ProtCalibre)
                doc.Warning(rep(), text.arg(QStringLiteral("la norme %1").arg(can.DefVar.NORME.text().trimmed())), 0,
                            mtError);
            else
                doc.Warning(rep(), text.arg(QStringLiteral("l'utilisateur")), 0, mtWarning);
        }
    }
    AvertitTNCEtNbPE(doc, rec);

    etat = rec.DataResult.EtatCir;
    // States 2 and 16 have no link to comment on. A nonzero code that still gave 4 or 8, such as
    // 43, gets these checks only if SPHForce is set.
    if ((etat == 0 || etat == 4 || etat == 8) && (can.IErrDon == 0 || f.SPHForce)) {
        if (rec.DataSais.TypRecepteur != 10 && rec.DataSais.Longueur > 0 &&
            (f.NBCPH > 4 || f.NBCN > 4 || f.NBCPE > 4)) {
            const QString famille = can.DefVar.Famille.text().trimmed();
            const int code = can.DefVar.CODE_NORME;
            if (famille == QLatin1String("C15100")) {
                const bool branchement = code == 122 || code == 123 || code == 234 || code == 235;
                if (branchement)
                    doc.Warning(rep(),
                                QStringLiteral("(NF C15100-1)  §523.7.2_Nombre de conducteurs supérieur à %1 interdit "
                                               "(C75)")
                                    .arg(4),
                                117, mtError);
                else
                    doc.Warning(rep(),
                                QStringLiteral("Attention !! La norme NFC 15-100 § 523.6 met en avant la mauvaise "
                                               "répartition des courants et interdit un nombre de conducteurs "
                                               "supérieur à %1 (C75)")
                                    .arg(4),
                                117, mtError);
            } else {
                doc.Warning(rep(),
                            QStringLiteral("Au delà de 4 conducteurs en //, s'assurer que la pose n'engendre pas de "
                                           "déséquilibre."),
                            0, mtWarning);
            }
        }
        const uint8_t uc = rec.DataSais.ProtUC;
        if (AvecPE(rec.DataSais.CabContenu) || ResTerreRemplacePE(rec)) {
            const TCAmont* s = doc.AmontS();
            if (PEAbsentAmont(doc.Amont(), uc) || PEAbsentAmont(s, uc))
                doc.Warning(rep(),
                            QStringLiteral("Le PE étant absent sur un circuit en amont, aucun calcul ni vérification "
                                           "ne peuvent être fait sur le PE."),
                            0, mtWarning);
        }
        VerifDURepartie(doc, rec, false);
        if (rec.ReseauTerre.TypeResTerre == TTypeReseauTerre::rt_MesureTe)
            doc.Warning(rep(),
                        QStringLiteral("Régime TN et disjoncteur 2P2D (ou 3P3D DUG) et calcul de Ief avec impédance "
                                       "mesurée. La vérification du PdC sous 1 pôle avec Ief max n’est pas possible."),
                        0, mtWarning);
    }
}

// Two independent warnings that leave the circuit record unchanged. The second reads the stored
// state, so EtatCir must be final before the call.
void AvertitTNCEtNbPE(TProjectDocument& doc, const TRecCir& rec)
{
    const TRecCan& can = doc.FRecCan;
    // The circuit's mark, made only for a warning.
    const auto rep = [&rec] { return rec.DataSais.RepCir.text(); };
    const TContenu c = rec.DataSais.CabContenu;
    if (!can.DefVar.Is1P1DAuto) {
        bool tnc = false;
        const QString jdb = rec.DataSais.JdbAmont.isEmpty() ? QString() : rec.DataSais.JdbAmont.text().trimmed();
        if (!jdb.isEmpty()) {
            TRecCir barre{};
            // A named busbar takes precedence over the upstream record, and one that LitCir does
            // not return counts as TNC, so the warning is still given.
            tnc = !doc.LitCir(jdb, barre) || barre.DataSais.CabContenu == TContenu::tc3PPEN;
        } else {
            const TTRec& up = doc.FRecFer.Amont;
            // The record type decides which member of the upstream record may be read; other types
            // leave tnc false.
            const uint8_t t = up.recordType();
            if (t == 26 || t == 28)
                tnc = up.Tab.HorsData.ContenuTab == TContenu::tc3PPEN;
            else if (t == 27)
                tnc = up.Kan.KanData.ContenuKan == TContenu::tc3PPEN;
        }
        // These contents have no neutral separate from the PE, so the change to TNS does not
        // concern them and the warning is dropped.
        const bool contenuTNC = c == TContenu::tc3PT || c == TContenu::tc3P || c == TContenu::tc3PPEN ||
                                c == TContenu::tc2P || c == TContenu::tc2PT;
        if (tnc && rec.DataSais.ProtBase == 15 && (rec.DataSais.Longueur > 0 || rec.DataSais.TypRecepteur == 7) &&
            !contenuTNC)
            doc.Warning(rep(), QStringLiteral("L'amont est en TNC. Vérifier que la passage en TNS est possible."), 0,
                        mtWarning);
    }
    const TCirResultForc& f = rec.DataForc;
    const uint8_t nbPEC = rec.CirOptions.NbCabPEC;
    // The criterion's text is read last: most circuits answer before it.
    const auto critereSection = [&rec] {
        const QString critere = rec.DataResult.Critere.text();
        return IsCritere(1, critere) || IsCritere(3, critere);
    };
    if ((nbPEC == 0 || nbPEC == 2) && f.SPE > 0 && f.NBCPH > 1 && (can.CabPol == UNIPOL || can.CabPol == TSEPAREE) &&
        !can.PENPresent && !f.NBCPEForce && !ResTerreRemplacePE(rec) && rec.DataSais.TypRecepteur != 10 &&
        rec.DataSais.Longueur > 0 && critereSection()) {
        // The stored state picks the wording: 2 or 16 says the option may make the calculation
        // possible. Otherwise a single PE suggests a smaller section, and several PEs report that
        // the one-PE option could not be applied.
        const uint8_t etat = rec.DataResult.EtatCir;
        if (etat == 2 || etat == 16)
            doc.Warning(rep(), kOptionNbPE + QStringLiteral("pourrait rendre le calcul possible."), 216, mtWarning);
        else if (f.NBCPE == 1)
            doc.Warning(rep(), kOptionNbPE + QStringLiteral("pourrait diminuer votre section."), 216, mtWarning);
        else
            doc.Warning(rep(), QStringLiteral("L'option Nbre de PE = 1 n'a pas pu être prise en compte"), 216,
                        mtWarning);
    }
}

// Unlike the other warning routine, this one can change the result: a PE section below the
// theoretical one sets the state to 16. It does nothing when the earth network replaces the PE.
void AvertitOptionsPE(TProjectDocument& doc, TRecCir& rec)
{
    if (ResTerreRemplacePE(rec))
        return;
    const TRecCan& can = doc.FRecCan;
    // The circuit's mark, made only for a warning.
    const auto rep = [&rec] { return rec.DataSais.RepCir.text(); };
    const TCirResultForc f = rec.DataForc;
    const uint8_t nbPEC = rec.CirOptions.NbCabPEC;
    const uint8_t uc = rec.DataSais.ProtUC;
    const uint8_t etat = rec.DataResult.EtatCir;
    if (!can.IsPeProt && !f.NBCPEForce && (nbPEC == 0 || nbPEC == 2) && etat != 2 && etat != 16 &&
        (can.CabPol == UNIPOL || can.CabPol == TSEPAREE) &&
        (uc == 6 || (uc >= 2 && uc <= 5 && rec.CtrlX1.zzTempoDiff > 0))) {
        const double k = double(rec.DataSais.KT) * rec.DataSais.KN;
        // The count is raised to at least 1 so that a circuit with no PE conductor is computed as
        // if it had one.
        TSectionTheoInput in = SectionTheoInputCir(doc, rec, std::max<int>(f.NBCPE, 1), k, rec.CirConformite.I2Prot);
        // The tolerance is a percentage turned into a factor: 5 gives 1.05.
        in.tolerance = 1 + doc.FOptCalc.OptCalcCab.TolInSurch / 100.0;
        // The input holds a pointer to this local, which must stay alive until the call below; the
        // record's own minimum is not exposed to it.
        float smin = rec.DataHors.SectionMin;
        in.sectionMin = &smin;
        const float theo = CalculSectionTheoIz(doc, in);
        if (f.SPE < theo) {
            doc.Warning(rep(),
                        QStringLiteral("Le dimensionnement de la liaison ne peut pas être fait.\r%1\r%2.")
                            .arg(kOptionNbPE, QStringLiteral("pourrait rendre le calcul possible.")),
                        0, mtError);
            rec.DataResult.EtatCir = 16;
        }
    }
    // The gap must exceed 3: 6 PE for 2 phase conductors warns, 5 for 2 does not.
    if (doc.FOptCalc.OptCalc.OptUC != 1 && !f.NBCPEForce && f.NBCPE > 1 && f.NBCPE - f.NBCPH > 3) {
        // The state is read again because the check above may just have set it to 16, which
        // changes the advice given.
        const uint8_t e = rec.DataResult.EtatCir;
        doc.Warning(rep(),
                    QStringLiteral("Sélectionner l'option \"Augmenter SPH\" au lieu de \"Augmenter SPE\" dans le "
                                   "volet \"Calcul\" des Options de calcul,\r%1")
                        .arg(e == 2 || e == 16 ? QStringLiteral("pourrait rendre le calcul possible.")
                                               : QStringLiteral("pourrait diminuer votre section.")),
                    0, mtWarning);
    }
}

} // namespace fer
