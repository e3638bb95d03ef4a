/*
 * Carries changed calculation options into the records of an open project, logging each changed
 * value as it goes. ApplyChanges walks the supplies, circuits, boards and busbar trunkings;
 * ApplyChangesOptCalcDist walks the boards and trunkings, then the circuits below them. Both work
 * inside one log section and one undo step. A record is read into a local copy, altered by step
 * methods that raise a flag, and written back when that flag is set. The counters filled on the
 * way feed the closing summary and decide what is reported or refreshed.
 */
#include "projectwindow/option_changes_passes.h"

#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "catalogues/classe_conso.h"
#include "circuits/earth_network_removal.h"
#include "circuits/list_circuits.h"
#include "curves/joule_loss_records.h"
#include "document/afr_list_items.h"
#include "document/record_types.h"
#include "document/source_data.h"
#include "editing/recalc_marks.h"
#include "helpers/message_dialogs.h"
#include "projectwindow/calculation_kind.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/option_change_log.h"
#include "records/joule_losses.h"
#include "records/tt_rec.h"

#include <algorithm>
#include <exception>
#include <functional>

namespace fer {

namespace {

// Contents that carry a protective conductor or a PEN.
bool AvecPE(TContenu c)
{
    const int v = int(c);
    return v == 1 || v == 2 || v == 5 || v == 7 || v == 9 || v == 11;
}

// The Joule-loss study flag of a receiver kind in the project's options.
bool StudyOfKind(const TOptPertesJoule& o, uint8_t kind)
{
    // Boards, trunkings and transformers share the distribution flag. Kind 10 has no case and
    // falls to the default, so switching the studies on does not reach busbar circuits.
    switch (kind) {
    case 6:
    case 7:
    case 9:
        return o.IsCalculerCirDist;
    case 3:
        return o.IsCalculerCirEcl;
    case 4:
        return o.IsCalculerCirChauf;
    case 1:
        return o.IsCalculerCirMot;
    case 2:
        return o.IsCalculerCirPC;
    case 5:
        return o.IsCalculerCirDiv;
    case 8:
        return o.IsCalculerCirCond;
    default:
        return false;
    }
}

// Runs `body`, then `finish`, which also runs when the body raises (the
// exception then goes on).
template <class Body, class Finish>
void Guarded(Body body, Finish finish)
{
    // On success `finish` runs outside the try block, so an exception it raises itself does not
    // make it run a second time. Callers store the record in `finish`, which keeps the steps done
    // before a failure.
    try {
        body();
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

const QString kFusTitle = QStringLiteral("Déclassement en fonction de la température (Fusibles)");

// The PE-kind line: the label of the other minimum-PE rule to the current one.
void PeKindLine(TChangeLog& log, uint8_t current)
{
    const QString title = OptionFieldLabel(QStringLiteral("TypePeMin"), QStringLiteral("Section mini PE"));
    log.TextLine(OptionPickLabel(QStringLiteral("TypePEMin"), current == 0 ? 1 : 0, false),
                 OptionPickLabel(QStringLiteral("TypePEMin"), current, false), title);
}

} // namespace

bool TOptionChangesPasses::Battery() const
{
    // A project without a normal supply counts as not being on a battery, so the Icu checks then
    // follow the options.
    const TSourceData* n = FChild.SourceNormale();
    return n && n->FData.NatSource == 8;
}

bool TOptionChangesPasses::IsDistribVerrouille(const QString& reference)
{
    // The reference decides the list: a board is asked in Tableaux, anything else is taken for a
    // trunking.
    if (FChild.DistribIsTab(reference))
        return FChild.Tableaux().IsTableauVerrouille(reference);
    return FChild.KanaPrefs().IsKanaVerrouille(reference);
}

// Returns true when a supply, a circuit or a distribution was modified. An empty set returns
// before the log and the undo step are opened, so it leaves no trace in either. A std::exception
// from a pass ends the remaining passes but not the closing steps; records already written stay
// written.
bool TOptionChangesPasses::ApplyChanges(const TChangements& changes, uint8_t fromSource)
{
    FCircuits = FDistributions = 0;
    FSourceModified[0] = FSourceModified[1] = false;
    FJouleErreur = false;
    if (changes.IsEmpty())
        return false;
    TMDIChild& c = FChild;
    // A working copy, because the earth-network change is taken out once the supplies are done. If
    // it was the sole change, the set is then empty: circuits and trunkings return without a
    // heading, and the boards log that none was modified.
    TChangements working = changes;
    // 1. The log section and the undo step.
    const bool avecRapport = c.BeginLog(QStringLiteral("Modification des paramètres de calcul effectuée le : %s"), false);
    c.BeginUndo(QStringLiteral("Paramètres de calcul"));
    LogHeading(c, QStringLiteral("Sources"));
    QString failure;
    try {
        // 2. The supplies, unless one of them was just edited.
        if (fromSource == 0)
            SourcePass(working, fromSource);
        else
            LogHeading(c, QStringLiteral("   Non modifiées"));
        working.Exclude(Chgt_ReseauTerre);
        // 3. to 5. The circuits, the boards, the busbar trunkings.
        CircuitPass(working);
        BoardPass(working);
        TrunkingPass(working);
    } catch (const std::exception& e) {
        // Held back until the undo step and the log section are closed and the views refreshed;
        // the message box comes after that.
        failure = QString::fromUtf8(e.what());
    }
    // 6. The undo step closed, the summary, the views refreshed.
    c.EndUndo();
    Summary();
    c.EndLog(avecRapport);
    c.SendDocActive(1343, 1, 0);
    if (!failure.isEmpty())
        MessageDlgEx(failure, mtError, mbOK, 0, c.HostWidget());
    return FSourceModified[0] || FSourceModified[1] || FCircuits > 0 || FDistributions > 0;
}

// Must receive the set with Chgt_ReseauTerre still in it, as the earth-network step starts from
// that member. The "Non modifiées" line depends on the flags both steps leave in FSourceModified,
// so it has to come last.
void TOptionChangesPasses::SourcePass(const TChangements& changes, uint8_t)
{
    TMDIChild& c = FChild;
    // 2.1 The earth network the project gave up.
    EarthNetworkStep(changes);
    // 2.2 The check flags and the PE rule of each supply.
    TChangements rest = changes;
    // Without this, a set holding the earth-network change alone would still send both supplies
    // through the flag step.
    rest.Exclude(Chgt_ReseauTerre);
    if (!rest.IsEmpty()) {
        SourceFlagsStep(rest, true);
        if (c.SecoursExiste())
            SourceFlagsStep(rest, false);
    }
    // 2.3
    if (!FSourceModified[0] && !FSourceModified[1])
        LogHeading(c, QStringLiteral("   Non modifiées"));
}

void TOptionChangesPasses::EarthNetworkStep(const TChangements& changes)
{
    TMDIChild& c = FChild;
    // Acts when the option has just been switched off; a project that gains an earth network needs
    // nothing here.
    if (!changes.Contains(Chgt_ReseauTerre) || c.FOptCalc.OptCalcCab.PresenceReseauTerre)
        return;
    TSourceData* normale = c.SourceNormale();
    // Null when the project has no such supply; hasNetwork accepts null, so the tests below need
    // no case of their own.
    TSourceData* secours = c.SecoursExiste() ? c.SourceSecours() : nullptr;
    const auto hasNetwork = [](const TSourceData* s) {
        return s && s->FData.ReseauTerre.TypeResTerre != TTypeReseauTerre::rt_SansResTe;
    };
    // The user is asked when the normal supply has a network, or when the second supply has one
    // and circuits exist. With a network on the second supply alone and no circuit, the loop below
    // clears it without a question.
    if (hasNetwork(normale) || (hasNetwork(secours) && c.Circuits().CirExiste())) {
        const int answer = MessageDlgEx(QStringLiteral("Suppression du réseau de terre\r\nLa nature de l'affaire va "
                                                       "changer !\r\nVoulez-vous supprimer le réseau de terre ?"),
                                        mtWarning, mbYes | mbNo, 0, c.HostWidget());
        if (answer != mrYes) {
            // On a refusal the option is switched back on through SetOptCalc, so that the
            // project's options agree again with the supplies, which keep their network.
            // FSourceModified stays false for this step.
            TOptCalcul options = c.FOptCalc;
            options.OptCalcCab.PresenceReseauTerre = true;
            c.SetOptCalc(options);
            return;
        }
        SuppressionResTerre(c);
    }
    bool modified = false;
    for (int side = 0; side < 2; ++side) {
        TSourceData* s = side == 0 ? normale : secours;
        if (!hasNetwork(s))
            continue;
        // Logged before the type is cleared, since the line still needs the old value for its left
        // side.
        TChangeLog log(c, s->FData.Repere.text());
        log.TextLine(OptionPickLabel(QStringLiteral("TypeResTerre"), int(s->FData.ReseauTerre.TypeResTerre), false),
                     OptionPickLabel(QStringLiteral("TypeResTerre"), 0, false), QStringLiteral("Réseau de terre"));
        s->FData.ReseauTerre.TypeResTerre = TTypeReseauTerre::rt_SansResTe;
        c.EcritSource(side == 0);
        FSourceModified[side] = true;
        // Kept for Summary, which names the supply after the passes are over.
        FSourceName[side] = s->FData.Repere.text();
        modified = true;
    }
    // One marking serves both supplies, so it waits until the loop has stored them.
    if (modified)
        AffaireArecalculer(c, true);
}

// Brings one supply in line with the options and returns whether something changed. The steps work
// on a copy of the supply's data, which replaces the original and is written when `changed` is
// set. Contacts Indirects and Icu have no step here.
bool TOptionChangesPasses::SourceFlagsStep(const TChangements& changes, bool normale)
{
    TMDIChild& c = FChild;
    TSourceData* s = normale ? c.SourceNormale() : c.SourceSecours();
    // No supply on this side: nothing is logged and the caller's summary flags stay untouched.
    if (!s)
        return false;
    const TOptCalc& opt = c.FOptCalc.OptCalc;
    TRecSource copy = s->FData;
    TChangeLog log(c, copy.Repere.text());
    bool changed = false;
    // The record takes the copy, also when a later step raised.
    Guarded(
        [&] {
            if (changes.Contains(Chgt_IsCalcSI))
                changed |= log.Flag(copy.IsCalcSI, bool(opt.IsCalcSI), QStringLiteral("Surcharges"));
            if (changes.Contains(Chgt_IsCalcCC))
                changed |= log.Flag(copy.IsCalcCC, bool(opt.IsCalcCC), QStringLiteral("Court-circuit"));
            if (changes.Contains(Chgt_IsCalcDU))
                changed |= log.Flag(copy.IsCalcDU, bool(opt.IsCalcDU), QStringLiteral("Chute de tension"));
            if (changes.Contains(Chgt_TypePEMin) && AvecPE(copy.NatureAlim)) {
                // No field of the supply holds the rule, which lives in the options. The line is
                // logged and `changed` set by hand so that the supply is still stored and
                // reported.
                PeKindLine(log, c.FOptCalc.OptCalcCab.TypePEMin);
                changed = true;
            }
        },
        [&] {
            if (!changed)
                return;
            s->FData = copy;
            c.EcritSource(normale);
            FSourceModified[normale ? 0 : 1] = true;
            FSourceName[normale ? 0 : 1] = copy.Repere.text();
        });
    return changed;
}

// Gives the check flags that circuits below `reference` may take over. An empty reference, or one
// that LitTabKan cannot read, returns the default flags, and TransferCheckFlags then falls back on
// the circuit's own.
TOptionChangesPasses::TDistFlags TOptionChangesPasses::ReadDistributionFlags(const QString& reference)
{
    TDistFlags flags;
    TTRec rec{};
    if (reference.isEmpty() || !FChild.LitTabKan(reference, rec))
        return flags;
    const bool battery = Battery();
    // tRec tells which member of the record was filled, so it has to be tested before Kan or Tab
    // is read. The flags are set by position: known, overload, voltage drop, indirect contact,
    // short circuit, Icu. For a trunking the Icu flag comes from the project's options, for a
    // board from its record; a battery turns it off in both cases.
    if (rec.DebR.tRec == kRecKan) {
        const TRecKan& k = rec.Kan;
        flags = {true, bool(k.IsCalcSI), bool(k.IsCalcDU), bool(k.IsCalcCI), bool(k.IsCalcCC),
                 bool(FChild.FOptCalc.OptCalc.IsVerifIcu) && !battery};
    } else {
        const TRecTab& t = rec.Tab;
        flags = {true, bool(t.IsCalcSI), bool(t.IsCalcDU), bool(t.IsCalcCI), bool(t.IsCalcCC),
                 bool(t.IsVerifIcu) && !battery};
    }
    return flags;
}

// Runs before the boards and trunkings are updated, so the flags read for a distribution are still
// the old ones. That does no harm: for a flag that is in `changes`, TransferCheckFlags takes the
// option's new value instead.
void TOptionChangesPasses::CircuitPass(const TChangements& changes)
{
    TMDIChild& c = FChild;
    TListCircuits& circuits = c.Circuits();
    if (!circuits.CirExiste() || changes.IsEmpty())
        return;
    LogHeading(c, QString());
    LogHeading(c, QStringLiteral("Circuits"));
    // Hiding the selectivity results alters no calculation, so when it is the sole change the
    // circuits are stored without SetEtatCir.
    const bool onlyDiagnosis = changes == TChangements{Chgt_IsDiagSelMasq};
    QString previous;
    TDistFlags dist;
    for (int i = 1; i <= circuits.Count(); ++i) {
        TRecCir rec{};
        if (!c.LitCir(i, rec))
            continue;
        // 3.1 One read for the circuits listed under the same distribution.
        const QString amont = rec.DataSais.TabAmont.text();
        // The references are compared without regard to case. If equal neighbours were not grouped
        // in the list, the flags would just be read more often: three circuits under A, A and B
        // cost two reads. Locked circuits take part too, since the lock is tested afterwards.
        if (i == 1 || amont.compare(previous, Qt::CaseInsensitive) != 0) {
            dist = ReadDistributionFlags(amont);
            previous = amont;
        }
        // 3.2 A locked circuit is left as it is.
        if (rec.DataSais.Verrou)
            continue;
        // The record as it was before the steps; EcritCir is given both states.
        const TRecCir old = rec;
        bool modified = false;
        // 3.13 A marked circuit is counted and stored, also when a step failed.
        Guarded([&] { ApplyToCircuit(changes, dist, rec, modified); },
                [&] {
                    if (!modified)
                        return;
                    ++FCircuits;
                    if (!onlyDiagnosis)
                        circuits.SetEtatCir(rec, 2, i);
                    c.EcritCir(i, rec, false, &old);
                });
    }
    // 3.14
    if (FCircuits == 0)
        LogHeading(c, QStringLiteral("   Non modifiés"));
}

// Applies the options that concern a circuit to `rec` in memory; storing is left to CircuitPass.
// `modified` is a reference rather than a result so that a mark set by an early step survives an
// exception in a later one. Steps add to it with |=, which evaluates its right side each time, so
// an earlier change does not suppress a later one.
void TOptionChangesPasses::ApplyToCircuit(const TChangements& changes, const TDistFlags& dist, TRecCir& rec,
                                          bool& modified)
{
    TMDIChild& c = FChild;
    const TOptCalcul& o = c.FOptCalc;
    TChangeLog log(c, rec.DataSais.RepCir.text());
    // 3.3 The dispensation of the conductors' short-circuit check.
    if (changes.Contains(Chgt_NonAssSurchCC))
        modified |= log.Flag(rec.CirOptions.NonAssSurchCCC, bool(o.OptCalc.NonAssSurchCC),
                             QStringLiteral("Dispense de vérification de la tenue aux courts-circuits des conducteurs"),
                             TFlagText::ftDispense);
    // 3.4 The kind of a separate PE.
    if (changes.Contains(Chgt_PECondT))
        modified |= log.Pick(rec.CirOptions.PECondTC, o.OptCalcCab.PECondT, QStringLiteral("Nature du PE séparé"),
                             QStringLiteral("PECondT"), true);
    // 3.5 The number of PE conductors; a single one for the "NOR1" cables.
    if (changes.Contains(Chgt_NbCabPE)) {
        const int value = rec.CableCodeConstTKR.text() == QLatin1String("NOR1") ? 1 : int(o.OptCalcCab.NbCabPE);
        if (rec.CirOptions.NbCabPEC != o.OptCalcCab.NbCabPE) {
            log.TextLine(OptionPickLabel(QStringLiteral("NbCabPE"), rec.CirOptions.NbCabPEC, true),
                         OptionPickLabel(QStringLiteral("NbCabPE"), value, true),
                         QStringLiteral("Nombre de conducteurs de PE"));
            modified = true;
        }
        if (rec.CirOptions.NbCabPEC != value) {
            rec.CirOptions.NbCabPEC = uint8_t(value);
            modified = true;
        }
    }
    // 3.6 The check flags carried over from the options or the distribution.
    if (changes.Contains(Chgt_TransfertTypCalcCir) && rec.CirCalcule != TTypeCalcul::tc_AutreReferentiel)
        modified |= TransferCheckFlags(changes, dist, log, rec);
    // 3.7 The masked selectivity diagnosis.
    if (changes.Contains(Chgt_IsDiagSelMasq))
        modified |= log.Flag(rec.IsDiagSelMasq, bool(o.OptCalc.IsDiagSelMasq),
                             QStringLiteral("Masquer résultats sélectivité"), TFlagText::ftVerifie);
    // 3.8 The minimum PE rule concerns the circuits that carry a PE.
    if (changes.Contains(Chgt_TypePEMin) && AvecPE(rec.DataSais.CabContenu)) {
        // The circuit has no field for this rule either: the line and the mark are what makes
        // CircuitPass count and store it.
        PeKindLine(log, o.OptCalcCab.TypePEMin);
        modified = true;
    }
    // 3.9 The fuse derating, unless the circuit forces its own.
    if (changes.Contains(Chgt_KDeclasstFus) && !rec.KDeclFusForc && rec.KDeclFus != o.OptCalcProt.kDeclasstFus) {
        // These three values of ProtBase take a factor of 0 instead of the option's. With the
        // option at 0.9, such a circuit at 0.8 goes to 0. One already at 0 passes the outer test,
        // but CHANGE_NUMBER then finds 0 equal to 0, logs nothing and leaves `modified` as it was.
        const uint8_t prot = rec.DataSais.ProtBase;
        const float value = (prot == 18 || prot == 19 || prot == 20) ? 0.0f : o.OptCalcProt.kDeclasstFus;
        modified |= CHANGE_NUMBER(log, rec.KDeclFus, value, kFusTitle);
    }
    // 3.10 Without consumption classes, a circuit leaves its class.
    if (changes.Contains(Chgt_TypeCoefSimult) && o.OptBilanPuis.TypeCoefSimult == 0 && rec.DataSais.ClasseConso != 0)
        modified |= ConsumptionClassStep(log, rec);
    // 3.11 and 3.12 The Joule-loss study of the circuit. Studies that cannot
    // be read or written (no study table in the project) are said once and
    // left; the other options still reach every circuit.
    if (!FJouleErreur) {
        try {
            JouleLossSteps(changes, rec, modified);
        } catch (const std::exception& e) {
            // Set before the line is logged, so that the following circuits skip the study and the
            // warning appears once per run. ApplyChanges clears it again at its start.
            FJouleErreur = true;
            c.LogLine(rec.DataSais.RepCir.text(),
                      QStringLiteral("Pertes Joule non mises à jour : %1").arg(QString::fromUtf8(e.what())), mtWarning);
        }
    }
}

// Gives the circuit its check flags, choosing flag by flag between the option and the distribution
// above. Returns whether one changed. The caller has already left out circuits calculated under
// another reference system.
bool TOptionChangesPasses::TransferCheckFlags(const TChangements& changes, const TDistFlags& dist, TChangeLog& log,
                                              TRecCir& rec)
{
    const TOptCalc& opt = FChild.FOptCalc.OptCalc;
    const bool battery = Battery();
    // A circuit whose distribution is unknown keeps its own flags.
    const TDistFlags own{true, bool(rec.IsCalcSI), bool(rec.IsCalcDU), bool(rec.IsCalcCI), bool(rec.IsCalcCC),
                         bool(rec.IsVerifIcu)};
    const TDistFlags& from = dist.known ? dist : own;
    // A flag listed in `changes` follows the option, the others follow the distribution. With
    // Chgt_IsCalcSI listed, the option off and the board's flag on, the circuit goes to off; with
    // it not listed, the circuit takes the board's on.
    const auto value = [&](TChangement member, bool option, bool distValue) {
        return changes.Contains(member) ? option : distValue;
    };
    bool changed = false;
    changed |= log.Flag(rec.IsCalcSI, value(Chgt_IsCalcSI, opt.IsCalcSI, from.si), QStringLiteral("Surcharges"));
    changed |= log.Flag(rec.IsCalcDU, value(Chgt_IsCalcDU, opt.IsCalcDU, from.du), QStringLiteral("Chute de tension"));
    // Circuits with StyleSpec 2 or a variable-speed drive keep their own indirect-contact and
    // short-circuit flags.
    if (rec.StyleSpec != 2 && !rec.CirVariateur) {
        changed |= log.Flag(rec.IsCalcCI, value(Chgt_IsCalcCI, opt.IsCalcCI, from.ci),
                            QStringLiteral("Contacts Indirects"));
        changed |= log.Flag(rec.IsCalcCC, value(Chgt_IsCalcCC, opt.IsCalcCC, from.cc), QStringLiteral("Court-circuit"));
    }
    // A circuit with ProtBase 15 keeps its Icu flag. For the rest, a battery supply forces the
    // option's value to off, as ReadDistributionFlags does for the distribution's.
    if (rec.DataSais.ProtBase != 15)
        changed |= log.Flag(rec.IsVerifIcu, value(Chgt_IsVerifIcu, bool(opt.IsVerifIcu) && !battery, from.icu),
                            QStringLiteral("Icu, Icm, Icw"), TFlagText::ftVerifie);
    // Has to follow the flags, since it works on the record they were just set in; with no flag
    // changed there is nothing to bring into line.
    if (changed)
        CoherenceCirCalcule(FChild, rec);
    return changed;
}

// Takes the circuit out of its consumption class and returns true, as the caller has checked that
// it had one. The class name is looked up before the class is cleared, because the log line shows
// it as the old value.
bool TOptionChangesPasses::ConsumptionClassStep(TChangeLog& log, TRecCir& rec)
{
    TMDIChild& c = FChild;
    QString name;
    // A failed lookup is not allowed to stop the removal: the name stays empty and is replaced by
    // a placeholder in the log.
    try {
        name = TClasseConso().GetNameClConso(&c, rec.DataSais.ClasseConso);
    } catch (const std::exception&) {
    }
    if (name.isEmpty())
        name = QStringLiteral("<inconnu>");
    log.TextLine(name, QString(), QStringLiteral("Classe de consommation du récepteur"));
    rec.DataSais.ClasseConso = 0;
    // Boards, trunkings, transformers and busbars keep their simultaneity factor. Other receivers
    // go back to the default factor, with a line of its own when the value differs.
    const uint8_t kind = rec.DataSais.TypRecepteur;
    if (kind != 6 && kind != 7 && kind != 9 && kind != 10)
        CHANGE_NUMBER(log, rec.DataSais.KSimult, c.FOptCalc.OptBilanPuis.DefaultkFoist,
                   QStringLiteral("Coefficient de simultanéité du récepteur"));
    return true;
}

// Works on the circuit's Joule-loss study, a separate record found by the circuit's GUID, which is
// why `rec` is const. Exceptions are left to ApplyToCircuit. Returns before reading a study when
// `changes` holds neither the activation nor one of the five values.
void TOptionChangesPasses::JouleLossSteps(const TChangements& changes, const TRecCir& rec, bool& modified)
{
    const bool activer = changes.Contains(Chgt_PertesJouleActiver);
    const TChangement values[] = {Chgt_PertesJouleNbSauts, Chgt_PertesJouleFactPerte, Chgt_PertesJoulePrixElec,
                                  Chgt_PertesJouleTauxPrixElec, Chgt_PertesJouleNbAnnees};
    bool anyValue = false;
    for (TChangement m : values)
        anyValue |= changes.Contains(m);
    if (!activer && !anyValue)
        return;
    TMDIChild& c = FChild;
    const TOptPertesJoule& o = c.FOptCalc.OptPertesJoule;
    const QString guid = rec.CirEx.GUID.text();
    const uint8_t kind = rec.DataSais.TypRecepteur;
    // 3.11 Studies switched on for the kinds the options select, off for all.
    if (activer) {
        TPertesJoule pj{};
        // Read first, as SetPertesJouleRec is handed the whole record: the members not altered
        // here must carry their present values.
        GetPertesJouleRec(c, guid, kind, pj);
        if (o.IsPJActiver) {
            // Switching on is selective: a motor circuit (kind 1) gets its study when
            // IsCalculerCirMot is set and is otherwise written back as read.
            if (StudyOfKind(o, kind)) {
                pj.IsPJActiver = true;
                modified = true;
            }
        } else {
            pj.IsPJActiver = false;
        }
        SetPertesJouleRec(c, guid, pj, true);
    }
    // 3.12 The study's values, in the order of the options.
    for (TChangement m : values) {
        if (!changes.Contains(m))
            continue;
        // Read again for each value, after the activation above has been written. A study switched
        // on in this run therefore takes the new values too, while one that is off is passed over.
        TPertesJoule pj{};
        GetPertesJouleRec(c, guid, kind, pj);
        if (!pj.IsPJActiver)
            continue;
        switch (m) {
        case Chgt_PertesJouleNbSauts:
            pj.AugmenterSph = o.AugmenterSph;
            break;
        case Chgt_PertesJouleFactPerte:
            pj.FacteurPerte = o.FacteurPerte;
            break;
        case Chgt_PertesJoulePrixElec:
            pj.PrixElectricite = o.PrixElectricite;
            break;
        case Chgt_PertesJouleTauxPrixElec:
            pj.PrixElectriciteTauxAugmAnnuel = o.PrixElectriciteTauxAugmAnnuel;
            break;
        // Stands for Chgt_PertesJouleNbAnnees, the one member of `values` without a case. A member
        // added to the array needs its own case, or it would set AnneeMax.
        default:
            pj.AnneeMax = o.AnneeMax;
            break;
        }
        modified = true;
        SetPertesJouleRec(c, guid, pj, true);
    }
}

// The derating and ambient-temperature steps shared by boards and trunkings. `recalc` is added to
// and not reset, so a caller may have set it before; the return value speaks of this call alone.
// `feeders`, when given, is run after the fuse derating.
bool TOptionChangesPasses::DeratingSteps(const TChangements& changes, TChangeLog& log, TTabOptions& options,
                                         uint8_t& idxTempInter, bool& recalc, const std::function<void()>& feeders)
{
    const TOptCalcProt& p = FChild.FOptCalc.OptCalcProt;
    bool changed = false;
    const auto mark = [&](bool c) {
        recalc |= c;
        changed |= c;
    };
    if (changes.Contains(Chgt_KDeclasstTh))
        mark(CHANGE_NUMBER(log, options.LocDeclasstTh, p.kDeclasstTh,
                        QStringLiteral("Déclassement en fonction de la température (Thermiques)")));
    if (changes.Contains(Chgt_KDeclasstFus)) {
        mark(CHANGE_NUMBER(log, options.LocDeclasstFus, p.kDeclasstFus, kFusTitle));
        // Called because the option changed, even if this distribution already had the new factor:
        // a feeder may still hold a different one of its own.
        if (feeders)
            feeders();
    }
    if (changes.Contains(Chgt_TetaProtDis))
        mark(log.Pick(options.LocTetaProtDis, p.TetaProtDis,
                      QStringLiteral("Température ambiante des disjoncteurs d'usage général"),
                      QStringLiteral("TetaProtDis"), true));
    if (changes.Contains(Chgt_TetaProtPdj))
        mark(log.Pick(options.LocTetaProtPdj, p.TetaProtPdj,
                      QStringLiteral("Température ambiante des disjoncteurs de distribution"),
                      QStringLiteral("TetaProtPdj"), true));
    if (changes.Contains(Chgt_IdxTempInter))
        mark(log.Pick(idxTempInter, p.IdxTempInter, QStringLiteral("Température ambiante des interrupteurs"),
                      QStringLiteral("IdxTempInter"), true));
    return changed;
}

// Reads the boards by their 1-based index, passes over locked ones and stores those that changed.
// The heading is logged even for an empty set, unlike the headings of circuits and trunkings, so
// the section then reads "Non modifiés".
void TOptionChangesPasses::BoardPass(const TChangements& changes)
{
    TMDIChild& c = FChild;
    LogHeading(c, QString());
    LogHeading(c, QStringLiteral("Tableaux"));
    int counted = 0;
    if (!changes.IsEmpty()) {
        TListTableaux& boards = c.Tableaux();
        for (int j = 1; j <= boards.Count(); ++j) {
            TRecTab tab{};
            if (!c.LitTab(j, tab))
                continue;
            const QString ref = tab.TabData.RepTab.text();
            if (IsDistribVerrouille(ref))
                continue;
            TChangeLog log(c, ref);
            // Two degrees of change: `store` just writes the board, `recalc` also marks it and its
            // supplies for a new calculation. A new terminal section sets the first, a new
            // derating factor the second.
            bool recalc = false, store = false;
            // 4.11 The board is counted and stored, also after a failed step.
            Guarded([&] { BoardSteps(changes, log, tab, recalc, store); },
                    [&] {
                        if (!recalc && !store)
                            return;
                        ++counted;
                        ++FDistributions;
                        // Both marks come before EcritTab, as ErroneTab is part of the record
                        // being written.
                        if (recalc) {
                            tab.HorsData.ErroneTab = 2;
                            MarkBoardSupplies(tab);
                        }
                        c.EcritTab(j, tab);
                    });
        }
    }
    // 4.12
    if (counted == 0)
        LogHeading(c, QStringLiteral("   Non modifiés"));
}

// Applies the options to one board in memory, sorting each change into `recalc` or `store` for
// BoardPass. On a battery the Icu flag ends up off: with the option on and the board's flag on,
// the second half of the test holds and the flag is cleared.
void TOptionChangesPasses::BoardSteps(const TChangements& changes, TChangeLog& log, TRecTab& tab, bool& recalc,
                                      bool& store)
{
    const TOptCalcul& o = FChild.FOptCalc;
    const bool battery = Battery();
    // 4.1 to 4.5 Derating and temperatures; after the fuse derating, a
    // board's own derating of each feeder follows unless it is forced.
    DeratingSteps(changes, log, tab.TabOptions, tab.IdxTempInter, recalc, [&] {
        // The feeder factors are touched on records of type kRecTab and left alone on others.
        if (tab.DebR.tRec != kRecTab)
            return;
        if (!tab.KDeclFusForcN)
            recalc |= CHANGE_NUMBER(log, tab.KDeclFusN, o.OptCalcProt.kDeclasstFus, kFusTitle);
        // The second feeder counts when the board has one, that is when CircAmontS is filled. Its
        // forced flag is separate from the first feeder's, so one side may follow the option while
        // the other keeps its factor.
        if (!tab.TabData.CircAmontS.isEmpty() && !tab.KDeclFusForcS)
            recalc |= CHANGE_NUMBER(log, tab.KDeclFusS, o.OptCalcProt.kDeclasstFus, kFusTitle);
    });
    // 4.6 The breaking capacities, never checked on a DC battery.
    if (changes.Contains(Chgt_IsVerifIcu) &&
        ((bool(tab.IsVerifIcu) != bool(o.OptCalc.IsVerifIcu) && !battery) || (tab.IsVerifIcu && battery)))
        recalc |= log.Flag(tab.IsVerifIcu, bool(o.OptCalc.IsVerifIcu) && !battery,
                           QStringLiteral("Icu, Icm, Icw"), TFlagText::ftVerifie);
    // 4.7 The largest section on terminals.
    if (changes.Contains(Chgt_BornesSectionMax))
        store |= CHANGE_NUMBER(log, tab.BornesSectionMax, o.BornesSectionMax,
                            QStringLiteral("Section max des câbles sur bornes"));
    // 4.8 The four check flags.
    if (changes.Contains(Chgt_IsCalcSI))
        store |= log.Flag(tab.IsCalcSI, bool(o.OptCalc.IsCalcSI), QStringLiteral("Surcharges"));
    if (changes.Contains(Chgt_IsCalcDU))
        store |= log.Flag(tab.IsCalcDU, bool(o.OptCalc.IsCalcDU), QStringLiteral("Chute de tension"));
    if (changes.Contains(Chgt_IsCalcCI))
        store |= log.Flag(tab.IsCalcCI, bool(o.OptCalc.IsCalcCI), QStringLiteral("Contacts Indirects"));
    if (changes.Contains(Chgt_IsCalcCC))
        store |= log.Flag(tab.IsCalcCC, bool(o.OptCalc.IsCalcCC), QStringLiteral("Court-circuit"));
    // 4.9 The available power.
    if (changes.Contains(Chgt_ReservePuissanceDistribution))
        store |= CHANGE_NUMBER(log, tab.Disponibilite, float(o.OptBilanPuis.DispoBP),
                            QStringLiteral("Puissance disponible (%)"));
    // 4.10 The power-balance mode.
    if (changes.Contains(Chgt_TypeCalculBP) && tab.ModeCalc != o.OptBilanPuis.TypeCalculBP) {
        // A stored mode without a line in the pick list has an empty label; the placeholder keeps
        // the left side of the log line readable.
        QString old = OptionPickLabel(QStringLiteral("TypeCalculBP"), tab.ModeCalc, false);
        if (old.isEmpty())
            old = QStringLiteral("<inconnu>");
        log.TextLine(old, OptionPickLabel(QStringLiteral("TypeCalculBP"), o.OptBilanPuis.TypeCalculBP, false),
                     QStringLiteral("Mode de calcul du bilan de puissance"));
        tab.ModeCalc = o.OptBilanPuis.TypeCalculBP;
        recalc = true;
    }
}

// Marks the supplies that feed this board directly. A board fed by another circuit matches neither
// supply, and nothing is marked.
void TOptionChangesPasses::MarkBoardSupplies(const TRecTab& tab)
{
    TMDIChild& c = FChild;
    for (bool normale : {true, false}) {
        if (!normale && !c.SecoursExiste())
            continue;
        TSource* source = c.Source(normale);
        // Each side is compared with its own supply: the N reference with the normal one, the S
        // reference with the other. The empty test is needed because a supply without a reference
        // would otherwise match a board without a feeder.
        const QString amont = normale ? tab.TabData.CircAmontN.text() : tab.TabData.CircAmontS.text();
        if (!source || amont.isEmpty() || amont.compare(source->FData.Repere.text(), Qt::CaseInsensitive) != 0)
            continue;
        source->SetARecalculerSrc(true);
        c.EcritSource(normale);
    }
}

// Same course as the boards, but a project without trunkings or an empty set gets no section in
// the log at all.
void TOptionChangesPasses::TrunkingPass(const TChangements& changes)
{
    TMDIChild& c = FChild;
    TListKanaPrefs& trunkings = c.KanaPrefs();
    if (trunkings.Count() == 0 || changes.IsEmpty())
        return;
    LogHeading(c, QString());
    LogHeading(c, QStringLiteral("Canalisations préfabriquées"));
    int counted = 0;
    for (int j = 1; j <= trunkings.Count(); ++j) {
        TRecKan kan{};
        if (!c.LitKan(j, kan))
            continue;
        const QString ref = kan.KanData.RepKan.text();
        if (IsDistribVerrouille(ref))
            continue;
        TChangeLog log(c, ref);
        bool changed = false;
        // One flag is enough here: a changed trunking is stored and counted, with no mark for a
        // new calculation set in this pass.
        Guarded([&] { TrunkingSteps(changes, log, kan, changed); },
                [&] {
                    if (!changed)
                        return;
                    ++counted;
                    ++FDistributions;
                    c.EcritKan(j, kan);
                });
    }
    if (counted == 0)
        LogHeading(c, QStringLiteral("   Non modifiées"));
}

// Applies the options to one trunking in memory. The boards' Icu and power-balance steps have no
// counterpart here, and DeratingSteps is called without `feeders`, so its fuse step stops at the
// trunking's own factor.
void TOptionChangesPasses::TrunkingSteps(const TChangements& changes, TChangeLog& log, TRecKan& kan, bool& changed)
{
    const TOptCalcul& o = FChild.FOptCalc;
    // Steps 1 to 5 of the boards, without the feeders' own derating.
    DeratingSteps(changes, log, kan.TabOptions, kan.IdxTempInter, changed);
    // Step 7.
    if (changes.Contains(Chgt_BornesSectionMax))
        changed |= CHANGE_NUMBER(log, kan.BornesSectionMax, o.BornesSectionMax,
                              QStringLiteral("Section max des câbles sur bornes"));
    // Step 8.
    if (changes.Contains(Chgt_IsCalcSI))
        changed |= log.Flag(kan.IsCalcSI, bool(o.OptCalc.IsCalcSI), QStringLiteral("Surcharges"));
    if (changes.Contains(Chgt_IsCalcDU))
        changed |= log.Flag(kan.IsCalcDU, bool(o.OptCalc.IsCalcDU), QStringLiteral("Chute de tension"));
    if (changes.Contains(Chgt_IsCalcCI))
        changed |= log.Flag(kan.IsCalcCI, bool(o.OptCalc.IsCalcCI), QStringLiteral("Contacts Indirects"));
    if (changes.Contains(Chgt_IsCalcCC))
        changed |= log.Flag(kan.IsCalcCC, bool(o.OptCalc.IsCalcCC), QStringLiteral("Court-circuit"));
    // Step 9.
    if (changes.Contains(Chgt_ReservePuissanceDistribution))
        changed |= CHANGE_NUMBER(log, kan.Disponibilite, float(o.OptBilanPuis.DispoBP),
                              QStringLiteral("Puissance disponible (%)"));
}

// Reads the counters and names left by the passes, so it has to run after them and before EndLog
// closes the section.
void TOptionChangesPasses::Summary()
{
    TMDIChild& c = FChild;
    LogHeading(c, QString());
    if (FSourceModified[0])
        LogHeading(c, QStringLiteral("La source %1 a été modifiée").arg(FSourceName[0]));
    // The name is set together with the flag; the supply must also still exist when the line is
    // written.
    if (FSourceModified[1] && c.SecoursExiste())
        LogHeading(c, QStringLiteral("La source %1 a été modifiée").arg(FSourceName[1]));
    LogHeading(c, QString());
    LogHeading(c, FCircuits ? QStringLiteral("%1 circuits modifiés").arg(FCircuits)
                            : QStringLiteral("Aucun circuit modifié"));
    LogHeading(c, QString());
    LogHeading(c, FDistributions ? QStringLiteral("%1 distributions modifiées").arg(FDistributions)
                                 : QStringLiteral("Aucune distribution modifiée"));
}

// Applies the changes to the distributions themselves and protects the circuits below from a new
// fuse derating. Unlike ApplyChanges it leaves the supplies alone, returns nothing and lets an
// exception go on to the caller once the log and the undo step are closed.
void TOptionChangesPasses::ApplyChangesOptCalcDist(const TChangements& changes)
{
    FCircuits = FDistributions = 0;
    if (changes.IsEmpty())
        return;
    TMDIChild& c = FChild;
    const TOptCalcul& o = c.FOptCalc;
    const bool battery = Battery();
    const bool avecRapport =
        c.BeginLog(QStringLiteral("Modification des paramètres de calcul des circuits effectuée le : %s"), false);
    c.BeginUndo(QStringLiteral("Paramètres de calcul"));
    const bool fusChanged = changes.Contains(Chgt_KDeclasstFus);
    // The distributions whose fuse derating changed.
    QStringList fusDistribs;
    // Generic over the record so that boards and trunkings share it; both carry these four flags
    // under the same names.
    const auto flags = [&](TChangeLog& log, auto& rec) {
        bool m = false;
        if (changes.Contains(Chgt_IsCalcSI))
            m |= log.Flag(rec.IsCalcSI, bool(o.OptCalc.IsCalcSI), QStringLiteral("Surcharges"));
        if (changes.Contains(Chgt_IsCalcDU))
            m |= log.Flag(rec.IsCalcDU, bool(o.OptCalc.IsCalcDU), QStringLiteral("Chute de tension"));
        if (changes.Contains(Chgt_IsCalcCI))
            m |= log.Flag(rec.IsCalcCI, bool(o.OptCalc.IsCalcCI), QStringLiteral("Contacts Indirects"));
        if (changes.Contains(Chgt_IsCalcCC))
            m |= log.Flag(rec.IsCalcCC, bool(o.OptCalc.IsCalcCC), QStringLiteral("Court-circuit"));
        return m;
    };
    // The change is tested first: when it is not in the set, CHANGE_NUMBER is not evaluated, so
    // neither a line nor an assignment is made.
    const auto dispo = [&](TChangeLog& log, auto& rec) {
        return changes.Contains(Chgt_ReservePuissanceDistribution) &&
               CHANGE_NUMBER(log, rec.Disponibilite, float(o.OptBilanPuis.DispoBP), QStringLiteral("Puissance disponible (%)"));
    };
    // Closes what BeginUndo and BeginLog opened. It is called on the normal path and from the
    // catch block, so that a failure leaves neither of them open.
    const auto summary = [&] {
        c.EndUndo();
        LogHeading(c, QString());
        LogHeading(c, FDistributions ? QStringLiteral("%1 distributions modifiées").arg(FDistributions)
                                     : QStringLiteral("Aucune distribution modifiée"));
        if (FCircuits) {
            LogHeading(c, QString());
            LogHeading(c, QStringLiteral("%1 circuits modifiés").arg(FCircuits));
        }
        c.EndLog(avecRapport);
    };
    try {
        // 1. The boards.
        LogHeading(c, QString());
        LogHeading(c, QStringLiteral("Tableaux"));
        TListTableaux& boards = c.Tableaux();
        int counted = 0;
        for (int j = 1; j <= boards.Count(); ++j) {
            TRecTab tab{};
            if (!c.LitTab(j, tab))
                continue;
            const QString ref = tab.TabData.RepTab.text();
            TChangeLog log(c, ref);
            // 1.1 The four flags, also on locked boards.
            bool modified = flags(log, tab);
            // 1.2 What a calculation of the board depends on, unlocked only.
            if (!IsDistribVerrouille(ref)) {
                bool recalc = false;
                // Two cases call for a change: without a battery, the board differs from the
                // option; with one, the board's flag is still on. Option off and flag on gives
                // off, and so does option on and flag on with a battery.
                if (changes.Contains(Chgt_IsVerifIcu) &&
                    ((bool(tab.IsVerifIcu) != bool(o.OptCalc.IsVerifIcu) && !battery) || (tab.IsVerifIcu && battery)))
                    recalc |= log.Flag(tab.IsVerifIcu, bool(o.OptCalc.IsVerifIcu) && !battery,
                                       QStringLiteral("Icu, Icm, Icw"), TFlagText::ftVerifie);
                // Restricts DeratingSteps to the three ambient temperatures. The fuse derating is
                // handled apart just below, because the boards where it really changed have to be
                // remembered.
                TChangements temperatures;
                for (TChangement m : {Chgt_TetaProtDis, Chgt_TetaProtPdj, Chgt_IdxTempInter})
                    if (changes.Contains(m))
                        temperatures.Include(m);
                DeratingSteps(temperatures, log, tab.TabOptions, tab.IdxTempInter, recalc);
                // The reference is noted when the factor differs: a board already at the new value
                // does not cause its circuits to be forced.
                if (fusChanged && CHANGE_NUMBER(log, tab.TabOptions.LocDeclasstFus, o.OptCalcProt.kDeclasstFus, kFusTitle)) {
                    recalc = true;
                    fusDistribs << ref;
                }
                // Set for the unlocked-board steps alone; a board whose four check flags or
                // available power changed is stored without this mark.
                if (recalc)
                    tab.HorsData.ErroneTab = 2;
                modified |= recalc;
            }
            // 1.3 The available power, also on locked boards.
            modified |= dispo(log, tab);
            // 1.4 Counted and stored; the index follows the record's state.
            if (!modified)
                continue;
            ++counted;
            ++FDistributions;
            c.EcritTab(j, tab);
        }
        if (counted == 0)
            LogHeading(c, QStringLiteral("   Non modifiés"));

        // 2. The busbar trunkings (their locks are not tested).
        TListKanaPrefs& trunkings = c.KanaPrefs();
        if (trunkings.Count() > 0) {
            LogHeading(c, QString());
            LogHeading(c, QStringLiteral("Canalisations préfabriquées"));
            int kans = 0;
            for (int j = 1; j <= trunkings.Count(); ++j) {
                TRecKan kan{};
                if (!c.LitKan(j, kan))
                    continue;
                const QString ref = kan.KanData.RepKan.text();
                TChangeLog log(c, ref);
                bool modified = flags(log, kan);
                if (changes.Contains(Chgt_IdxTempInter))
                    modified |= log.Pick(kan.IdxTempInter, o.OptCalcProt.IdxTempInter,
                                         QStringLiteral("Température ambiante des interrupteurs"),
                                         QStringLiteral("IdxTempInter"), true);
                // Trunkings add to the same list as the boards, so the circuit step below treats
                // both alike.
                if (fusChanged && CHANGE_NUMBER(log, kan.TabOptions.LocDeclasstFus, o.OptCalcProt.kDeclasstFus, kFusTitle)) {
                    modified = true;
                    fusDistribs << ref;
                }
                modified |= dispo(log, kan);
                if (changes.Contains(Chgt_TypeCalculBP))
                    modified |= log.Pick(kan.ModeCalc, o.OptBilanPuis.TypeCalculBP,
                                         QStringLiteral("Mode de calcul du bilan de puissance"),
                                         QStringLiteral("TypeCalculBP"), false);
                if (!modified)
                    continue;
                ++kans;
                ++FDistributions;
                c.EcritKan(j, kan);
            }
            if (kans == 0)
                LogHeading(c, QStringLiteral("   Non modifiées"));
        }

        // 3. The circuits below a distribution whose fuse derating changed
        // keep their own.
        TListCircuits& circuits = c.Circuits();
        if (circuits.CirExiste()) {
            LogHeading(c, QString());
            LogHeading(c, QStringLiteral("Circuits"));
            if (fusChanged) {
                for (int i = 1; i <= circuits.Count(); ++i) {
                    const TIdx* item = circuits.GetIdx(i);
                    if (!item)
                        continue;
                    // The distribution is read from the index entry, so the full record is loaded
                    // just for circuits that lie below a listed one.
                    const QString amont = item->Cir.TabAmont.text();
                    const bool below = std::any_of(fusDistribs.begin(), fusDistribs.end(), [&](const QString& d) {
                        return d.compare(amont, Qt::CaseInsensitive) == 0;
                    });
                    if (!below)
                        continue;
                    TRecCir rec{};
                    // A circuit that already forces its factor is passed over. The flag is
                    // therefore off when log.Flag is reached, so the call does change it, and its
                    // result need not be tested before counting and storing.
                    if (!c.LitCir(i, rec) || rec.KDeclFusForc)
                        continue;
                    const TRecCir old = rec;
                    TChangeLog log(c, rec.DataSais.RepCir.text());
                    // Forcing freezes the present factor: ApplyToCircuit leaves KDeclFus alone
                    // when KDeclFusForc is set. If the board goes from 0.9 to 0.8, a circuit at
                    // 0.9 stays at 0.9.
                    log.Flag(rec.KDeclFusForc, true,
                             QStringLiteral("Forçage du déclassement en fonction de la température (Fusibles)"),
                             TFlagText::ftOuiNon);
                    ++FCircuits;
                    c.EcritCir(i, rec, false, &old);
                }
            }
            if (FCircuits == 0)
                LogHeading(c, QStringLiteral("   Non modifiés"));
        }
    } catch (...) {
        // The counts cover what was stored up to the failure. The rethrow skips the view refresh
        // at the end.
        summary();
        throw;
    }
    // 4. The summary; the views follow when anything changed.
    summary();
    if (FDistributions > 0 || FCircuits > 0)
        c.SendDocActive(1343, 1, 0);
}

} // namespace fer
