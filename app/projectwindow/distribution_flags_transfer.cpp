/*
 * Packs the check flags of one distribution into a five-bit word, shows them in a question and, on
 * a yes, copies them to the circuits that name this distribution as their upstream board.
 * ApplyOptCalcCir drives the work: DistributionFlagWord gives the word and reference,
 * DistributionFlagsText the text, and ApplyFlagsToCircuit changes one record in memory. A record
 * is written back only if a flag changed. The bit order is shared by the word, kFlagNames and the
 * masks in ApplyFlagsToCircuit, so these must change together.
 */
#include "projectwindow/distribution_flags_transfer.h"

#include "circuits/list_circuits.h"
#include "document/afr_list_items.h"
#include "document/project_document.h"
#include "document/record_types.h"
#include "document/source_data.h"
#include "helpers/message_dialogs.h"
#include "projectwindow/calculation_kind.h"
#include "projectwindow/option_change_log.h"
#include "records/tt_rec.h"

#include <exception>

namespace fer {

namespace {

const QString kFlagNames[] = {QStringLiteral("Surcharges"), QStringLiteral("Chute de tension"),
                              QStringLiteral("Contacts Indirects"), QStringLiteral("Court-circuit"),
                              QStringLiteral("Vérification Icu, Icm, Icw des protections")};

const QString kHelp = QStringLiteral(
    "La modification de paramétrage que vous venez d’effectuer peut concerner des circuits existants. Si vous "
    "répondez affirmativement à la question posée, Pravelo considérera tous les circuits concernés par la "
    "modification comme étant « à recalculer ». Vous devrez donc ensuite recalculer ces circuits, ce qui peut "
    "entrainer des modifications notables.");

bool Battery(const TProjectDocument& doc)
{
    // A project without a normal source counts as having no battery.
    const TSourceData* n = doc.SourceNormale();
    return n && n->FData.NatSource == 8;
}

// Steps 2 and 3 on one circuit; `changed` is set as soon as a flag changed.
void ApplyFlagsToCircuit(TProjectDocument& doc, int word, bool battery, TRecCir& rec, bool& changed)
{
    // Such a circuit keeps its flags, is not counted and is not written back.
    if (rec.CirCalcule == TTypeCalcul::tc_AutreReferentiel)
        return;
    TChangeLog log(doc, rec.DataSais.RepCir.text());
    // The |= operator always evaluates its right side, so later flags are still handled once one
    // has changed; a short-circuiting || would skip them.
    changed |= log.Flag(rec.IsCalcSI, (word & 1) != 0, kFlagNames[0]);
    changed |= log.Flag(rec.IsCalcDU, (word & 2) != 0, kFlagNames[1]);
    // Circuits of this style or with CirVariateur set take the first two flags but keep their own
    // indirect contact and short circuit flags.
    if (rec.StyleSpec != 2 && !rec.CirVariateur) {
        changed |= log.Flag(rec.IsCalcCI, (word & 4) != 0, kFlagNames[2]);
        changed |= log.Flag(rec.IsCalcCC, (word & 8) != 0, kFlagNames[3]);
    }
    const bool icu = (word & 16) != 0;
    // Without a battery the flag is touched when it differs from bit 4 of the word. With one it
    // can only be cleared: a circuit whose flag is on gets icu && !battery, which is false, even
    // if the distribution has the bit set.
    if (rec.DataSais.ProtBase != 15 && ((icu != bool(rec.IsVerifIcu) && !battery) || (rec.IsVerifIcu && battery)))
        changed |= log.Flag(rec.IsVerifIcu, icu && !battery, QStringLiteral("Icu, Icm, Icw"), TFlagText::ftVerifie);
}

} // namespace

QString DistributionFlagsText(int flagWord)
{
    QStringList lines;
    // A word of 5 has bits 0 and 2 set, so the first and third names get the bullet.
    for (int bit = 0; bit < 5; ++bit)
        lines << ((flagWord >> bit) & 1 ? QStringLiteral("• ") : QStringLiteral("   ")) + kFlagNames[bit];
    return lines.join(QStringLiteral("\r\n"));
}

int DistributionFlagWord(const TTRec& distrib, QString& reference)
{
    int word = 0;
    // The record kind tells which member of the union is valid. Anything but a board or
    // transformer is read as a trunking, so callers must pass one of these three kinds.
    if (distrib.DebR.tRec == kRecTab || distrib.DebR.tRec == kRecTransfo) {
        const TRecTab& t = distrib.Tab;
        word = (t.IsCalcSI ? 1 : 0) | (t.IsCalcDU ? 2 : 0) | (t.IsCalcCI ? 4 : 0) | (t.IsCalcCC ? 8 : 0) |
               (t.IsVerifIcu ? 16 : 0);
        reference = t.TabData.RepTab.text();
    } else {
        const TRecKan& k = distrib.Kan;
        // A trunking with overload and short circuit on gives 1 + 8 + 16 = 25; a board with the
        // same two and IsVerifIcu off gives 9.
        word = (k.IsCalcSI ? 1 : 0) | (k.IsCalcDU ? 2 : 0) | (k.IsCalcCI ? 4 : 0) | (k.IsCalcCC ? 8 : 0) | 16;
        reference = k.KanData.RepKan.text();
    }
    return word;
}

bool ApplyOptCalcCir(TProjectDocument& doc, const TTRec& distrib, bool paramChanged)
{
    QString reference;
    const int word = DistributionFlagWord(distrib, reference);
    const QString description = DistributionFlagsText(word);
    TListCircuits& circuits = doc.Circuits();
    if (!doc.FOptCalc.OptCalc.TransfertTypCalcCir || reference.isEmpty() || circuits.GetNbCirInTab(reference) == 0)
        return false;
    const QString question = paramChanged
                                 ? QStringLiteral("Appliquer les modifications à tous les circuits de la distribution ?")
                                 : QStringLiteral("Réappliquer tous les paramètres à tous les circuits de la distribution ?");
    // Any answer but yes returns before the log is opened and before a circuit is read.
    if (MessageDlgEx(question + QStringLiteral("\r\n") + description, mtConfirmation, mbYes | mbNo | mbHelp, kHelp,
                     doc.HostWidget()) != mrYes)
        return false;

    // 1. The log section.
    const bool avecRapport =
        doc.BeginLog(QStringLiteral("Modification des paramètres de calcul des circuits effectuée le : %s"), false);
    if (circuits.CirExiste()) {
        LogHeading(doc, QString());
        LogHeading(doc, QStringLiteral("Circuits"));
    }
    const bool battery = Battery(doc);
    int counted = 0;
    // Shared by the normal and the failing exit, so the log opened by BeginLog is closed on both
    // with the value it returned.
    const auto summary = [&] {
        // 4. The count, also after a failure.
        if (counted == 0)
            LogHeading(doc, QStringLiteral("   Non modifiés"));
        LogHeading(doc, QString());
        LogHeading(doc, counted ? QStringLiteral("%1 circuits modifiés").arg(counted)
                                : QStringLiteral("Aucun circuit modifié"));
        doc.EndLog(avecRapport);
    };
    try {
        // 2. Every circuit the distribution feeds.
        for (int i = 1; i <= circuits.Count(); ++i) {
            // List positions run from 1 to Count() inclusive, and the same number addresses the
            // circuit's record in LitCir and EcritCir.
            const TIdx* item = circuits.GetIdx(i);
            if (!item || !SameRef(item->Cir.TabAmont, reference))
                continue;
            TRecCir rec{};
            if (!doc.LitCir(i, rec))
                continue;
            // Copied before the flags are applied, because EcritCir is also given the record as it
            // was.
            const TRecCir old = rec;
            bool changed = false;
            ApplyFlagsToCircuit(doc, word, battery, rec, changed);
            // 3. A changed circuit is to recalculate and its kind follows.
            if (!changed)
                continue;
            ++counted;
            // State and calculation kind are settled before the write, so what these calls change
            // in rec is stored with the flags.
            circuits.SetEtatCir(rec, 2, i);
            CoherenceCirCalcule(doc, rec);
            doc.EcritCir(i, rec, false, &old);
        }
    } catch (...) {
        // The log is completed first, then the failure goes on to the caller; circuits already
        // handled are not undone here.
        summary();
        throw;
    }
    summary();
    return counted > 0;
}

} // namespace fer
