// Receiver-kind changes and the replacement of a circuit by one of another style.
#include "editing/style_change.h"

#include "boards/trunking_list.h"
#include "boards/board_list.h"
#include "circuits/list_circuits.h"
#include "circuits/style_service.h"
#include "document/project_document.h"
#include "editing/circuit_insertion.h"
#include "editing/current_distrib_ops.h"
#include "editing/network_types.h"
#include "helpers/message_dialogs.h"
#include "helpers/rec_array.h"
#include "platform/window_messages.h"
#include "records/style_record.h"
#include "records/tt_rec.h"

namespace fer {

namespace {

constexpr uint32_t kMsgCircuitsReplaced = 1465;

} // namespace

// ChgtReceptPossible gives codes 1, 5 and 7, and ChangeStyleCir adds 255 for an unknown style.
// Code 0 has no text, so a refusal that leaves it at 0 is silent.
QString ErreurChgText(uint8_t code)
{
    switch (code) {
    case 1: return QStringLiteral("Effacer auparavant les circuits issus de la distribution aval (C107)");
    case 2:
        return QStringLiteral(
            "La création d'un circuit canalisation préfabriquée est interdit sur cette distribution (C108)");
    case 3: return QStringLiteral("La création d'un circuit Transfo est interdit sur cette distribution (C109)");
    case 4:
        return QStringLiteral("La création d'un circuit sous jeu de barre est interdit sur cette distribution (C119)");
    case 5: return QStringLiteral("Il est impossible de remplacer le circuit par un circuit associé.");
    case 7: return QStringLiteral("Il est impossible de remplacer le circuit associé.");
    case 255: return QStringLiteral("Ce style n'existe pas");
    default: return QString();
    }
}

void TraiteErreurChg(uint8_t code)
{
    const QString text = ErreurChgText(code);
    if (!text.isEmpty())
        throw ERepriseStyle(text);
}

bool ChgtReceptPossible(TProjectDocument& doc, uint8_t newRecept, uint8_t modeCircuit, const TRecCir& oldRec,
                        uint8_t& erreur)
{
    (void)modeCircuit;
    erreur = 0;
    const uint8_t old = oldRec.DataSais.TypRecepteur;
    // A locked circuit is refused with the code still 0, so no message is shown.
    if (oldRec.DataSais.Verrou)
        return false;
    // Keeping the same kind needs no search downstream for kinds outside 6 to 10: 3 to 3 is
    // accepted here, while 11 to 11 is refused. Kinds 6 to 10 go on to the checks below.
    if (newRecept == old && (old < 6 || old > 10))
        return newRecept != 11;
    const QString mark = oldRec.DataSais.RepCir.text();
    // Once it has a reference, a circuit of kind 11 or 12 cannot become another kind; only 11 gets
    // a code, and so a message.
    if (!mark.isEmpty() && (old == 11 || old == 12)) {
        if (old == 11)
            erreur = 7;
        return false;
    }
    bool possible = true;
    // The searches below go by reference, so a circuit without one skips them.
    if (!mark.isEmpty()) {
        TListCircuits& circuits = doc.Circuits();
        switch (old) {
        // Kinds 6 and 9 feed a board and kind 7 a trunking. Another kind would cut off the
        // circuits of that distribution, so it is refused while there are some.
        case 6:
        case 9:
            possible = newRecept == old || circuits.TabAlimCir(doc.Tableaux().TabAval(mark)) <= 0;
            break;
        case 7: possible = newRecept == old || circuits.TabAlimCir(doc.KanaPrefs().KanAval(mark)) <= 0; break;
        // The busbar is checked whatever the new kind: with circuits connected below it, even 10
        // to 10 is refused.
        case 10: {
            TIdx* item = nullptr;
            possible = !circuits.Dic().TryGetIdx(mark, item) || circuits.JdbAlimCir(*item) <= 0;
            break;
        }
        default:
            // Leaving the range 1 to 10 is refused while an associated circuit refers to this one.
            // The search matches the current distribution's name, so the circuit must belong to
            // that distribution.
            if (newRecept < 1 || newRecept > 10) {
                const QString dist = doc.FCurDistrib.FName;
                TListCircuits& assoc = doc.CircuitsAsso();
                for (int i = 1; i <= assoc.Count() && possible; ++i) {
                    const TIdx* a = assoc.GetIdx(i);
                    possible = !(SameRef(a->Cir.TabAmont, dist) && SameRef(a->Cir.RepAval, mark));
                }
            }
            break;
        }
    }
    if (!possible) {
        erreur = 1;
        return false;
    }
    if (newRecept == 11 && old != 11) {
        erreur = 5;
        return false;
    }
    return true;
}

// One accepted kind is enough. The codes of the refused ones are dropped, so asking shows no
// message.
bool CanChgtStyleBase(TProjectDocument& doc, const TRecCir& rec)
{
    uint8_t erreur = 0;
    for (uint8_t k = 1; k <= 10; ++k)
        if (ChgtReceptPossible(doc, k, rec.DataSais.ModeCir, rec, erreur))
            return true;
    return false;
}

bool CanChgtStyleAss(TProjectDocument& doc, const TRecCir& rec)
{
    uint8_t erreur = 0;
    return ChgtReceptPossible(doc, 11, rec.DataSais.ModeCir, rec, erreur) ||
           ChgtReceptPossible(doc, 12, rec.DataSais.ModeCir, rec, erreur);
}

bool ChangeStyleCir(TProjectDocument& doc, TCirArray& records, int& kPos, const std::bitset<256>& setB,
                    const QString& style, bool bNew, bool bStyle)
{
    if (records.Count() == 0 || kPos < 0 || kPos >= records.Count())
        return false;
    // Copies, because the element of `records` is overwritten further down and `old` is what puts
    // it back when the insertion fails.
    TTRec item = records.Items(kPos);
    const TRecCir old = item.Cir;
    doc.BeginUndo(QStringLiteral("Saisie circuit ") + old.DataSais.RepCir.text());
    // Closes the step on every return and on an exception. With bStyle false the step stays open
    // even when the function returns false after BeginUndo, and the caller has to end it.
    struct TCloseStep {
        TProjectDocument& doc;
        bool close;
        ~TCloseStep()
        {
            if (close)
                doc.EndUndo();
        }
    } step{doc, bStyle};
    if (item.DebR.tRec < 1 || item.DebR.tRec > 12)
        return false;
    // No values to take and the style already borne: success, with nothing written.
    if (setB.none() && SameRef(old.DataSais.Style.text(), style))
        return true;
    uint8_t code = 0;
    try {
        TEditStyles styles(doc);
        TStyleDef& def = styles.Def();
        const uint8_t kind = def.Style2TypRecepteur(style);
        // A refusal leaves its code in `code` and falls through to the message below; with code 0
        // the function just returns false.
        if (kind != 0 && ChgtReceptPossible(doc, kind, old.DataSais.ModeCir, old, code)) {
            auto st = std::make_unique<TStyle>();
            if (!def.GetStyle(style, *st))
                return false;
            TRecCir rec = old;
            rec.DataSais.Style.setText(style.left(25));
            def.InitCirWithStylePrim(*st, setB, rec, bNew, !bNew, false);
            // A style may leave the kind at 0, in which case the kind found for the style's name
            // is used. The record's tRec must then follow the kind.
            if (rec.DataSais.TypRecepteur == 0)
                rec.DataSais.TypRecepteur = kind;
            rec.DebR.tRec = rec.DataSais.TypRecepteur;
            // The reference and GUID stay those of the old circuit, so that whatever names it
            // still finds it.
            rec.DataSais.RepCir = old.DataSais.RepCir;
            rec.CirEx.GUID = old.CirEx.GUID;
            // What the circuit was keeps its place over the style's defaults.
            rec.DataSais.Consommation = old.DataSais.Consommation;
            rec.DataSais.DistOrigine = old.DataSais.DistOrigine;
            const uint8_t k = rec.DataSais.TypRecepteur;
            // A busbar takes its length from the style. The number of receivers and the distance
            // to the first are kept only for kinds that feed neither a distribution nor a busbar.
            if (k != 10)
                rec.DataSais.Longueur = old.DataSais.Longueur;
            if (k != 6 && k != 7 && k != 9 && k != 10) {
                rec.DataSais.NbRecept = old.DataSais.NbRecept;
                rec.DataSais.Dist1erRecep = old.DataSais.Dist1erRecep;
            }
            // True when the style is the standard one of its kind, as opposed to another style of
            // the same kind.
            const bool builtIn = def.Style2TypRecepteur(style) != 0 &&
                                 SameRef(def.TypRecepteur2StyleStd(k), style);
            if ((doc.FFiltreStyles == fs_CircuitsVitaux || doc.FFiltreStyles == fs_C14100) && (k == 6 || k == 10) &&
                builtIn)
                rec.DataSais.ProtBase = 15;
            TListCircuits& circuits = doc.Circuits();
            const int no = circuits.NoItem(old.DataSais.RepCir.text());
            if (no > 0 && k == old.DataSais.TypRecepteur) {
                // The same kind: the circuit keeps its number, its busbar and
                // what it feeds; its record takes the style's values.
                rec.DataSais.JdbAmont = old.DataSais.JdbAmont;
                rec.CtrlX2.RepAval = old.CtrlX2.RepAval;
                rec.CtrlX2.JdBAval = old.CtrlX2.JdBAval;
                rec.DataResult.EtatCir = 2;
                doc.EcritCir(no, rec, true, nullptr);
                records.SetItems(kPos, TTRec::from(rec));
                doc.SendDocActive(kMsgCircuitsReplaced, no, records.Count());
                return true;
            }
            // Another kind: the circuit leaves its place, the new one takes it.
            TRecCir saved{};
            // The stored record is read before the deletion, since it is what goes back if the
            // insertion fails.
            if (no > 0) {
                rec.DataSais.JdbAmont = circuits.GetIdx(no)->Cir.JdbAmont;
                doc.LitCir(no, saved);
                if (!doc.EffaceCir(uint16_t(no), false, true, false, false))
                    return false;
            }
            records.SetItems(kPos, TTRec::from(rec));
            // The flag stays on for the fallback insertion too, and its former value is restored
            // on both the normal and the exception path.
            const bool keep = doc.FConserverRepere;
            doc.FConserverRepere = true;
            int inserted = 0;
            try {
                // A new circuit goes after the distribution's last one.
                inserted = InsertCirAt(doc, records, no > 1 ? no - 1 : no == 1 ? -1 : 0);
            } catch (...) {
                doc.FConserverRepere = keep;
                throw;
            }
            if (inserted <= 0 && no > 0) {
                // Nothing went in: the circuit comes back as it was.
                TCirArray back;
                back.Add(TTRec::from(saved));
                InsertCirAt(doc, back, no > 1 ? no - 1 : -1);
            }
            doc.FConserverRepere = keep;
            if (inserted <= 0) {
                records.SetItems(kPos, TTRec::from(old));
                return false;
            }
            // The number may have changed with the insertion, so the circuit is looked up again by
            // its reference.
            const int at = circuits.NoItem(rec.DataSais.RepCir.text());
            if (at > 0)
                doc.SendDocActive(kMsgCircuitsReplaced, at, records.Count());
            return true;
        }
        if (kind == 0 && !style.isEmpty())
            code = 255;
        // ERepriseStyle is an EFerError, so the refusal is caught just below and shown; an
        // EFerError from the insertion ends there as well.
        if (code != 0)
            TraiteErreurChg(code);
    } catch (const EFerError& e) {
        MessageDlgEx(e.message(), mtWarning, btn(mbOK), 0, doc.HostWidget());
        return false;
    }
    return false;
}

} // namespace fer
