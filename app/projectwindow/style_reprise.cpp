#include "projectwindow/style_reprise.h"

#include "circuits/list_circuits.h"
#include "editing/circuit_insertion.h"
#include "editing/style_change.h"
#include "circuits/style_service.h"
#include "helpers/message_dialogs.h"
#include "projectwindow/mdi_child.h"

#include <QObject>

namespace fer {

namespace {

// The answer of the run, kept with its project window.
class TStyleRepriseState : public QObject {
public:
    using QObject::QObject;
    bool FRepriseDuStyle = false;
};

const QString kStateName = QStringLiteral("StyleRepriseState");

// Found by its name and its type: a lookup by type alone would take any child
// object (the state declares no meta-object of its own).
TStyleRepriseState& StateOf(const TMDIChild& doc)
{
    auto* state = dynamic_cast<TStyleRepriseState*>(
        doc.findChild<QObject*>(kStateName, Qt::FindDirectChildrenOnly));
    if (!state) {
        state = new TStyleRepriseState(const_cast<TMDIChild*>(&doc));
        state->setObjectName(kStateName);
    }
    return *state;
}

// The circuit of that reference, in the circuits or in the current
// distribution's associated circuits.
bool FindCircuit(TMDIChild& doc, const QString& cirName, TRecCir& rec)
{
    if (const int no = doc.Circuits().NoItem(cirName); no > 0)
        return doc.LitCir(no, rec);
    if (const int no = doc.CircuitsAsso().NoItem(cirName, doc.FCurDistrib.FName); no > 0)
        return doc.LitCirAss(no, rec);
    return false;
}

} // namespace

bool RepriseDuStyle(const TMDIChild& doc) { return StateOf(doc).FRepriseDuStyle; }

std::bitset<256> RepriseStyle(TMDIChild& doc, const QString& styleName, const QString& cirName, bool selection)
{
    // 1. Nothing taken, nothing cancelled.
    std::bitset<256> result;
    bool canceled = false;
    TStyleRepriseState& state = StateOf(doc);
    if (cirName.isEmpty()) {
        // 2. The start of a run.
        state.FRepriseDuStyle = true;
    } else if (doc.FAfficherRepriseStyle) {
        // 3. The question, unless the circuit cannot take the style's kind
        // or already has the style.
        TRecCir rec{};
        const bool found = FindCircuit(doc, cirName, rec);
        if (found) {
            TEditStyles styles(doc);
            const uint8_t kind = styles.Def().Style2TypRecepteur(styleName);
            uint8_t erreur = 0;
            if (!ChgtReceptPossible(doc, kind, rec.DataSais.ModeCir, rec, erreur))
                return result;
        }
        int answer = mrNo;
        bool toAll = false;
        if (selection || !found ||
            (!styleName.isEmpty() && !SameRef(rec.DataSais.Style.text(), styleName))) {
            answer = MessageDlgVerify(
                QStringLiteral("Appliquer les valeurs du style %1 au circuit %2 ?").arg(styleName, cirName),
                QStringLiteral("Appliquer mon choix à tous les circuits sélectionnés"), toAll, mtConfirmation,
                mbYes | mbNo | mbCancel, selection);
        }
        canceled = answer != mrYes && answer != mrNo;
        if (!canceled)
            doc.FAfficherRepriseStyle = !toAll;
        state.FRepriseDuStyle = answer == mrYes;
    }
    // 4. Every value, or none.
    if (state.FRepriseDuStyle) {
        result.set();
        result.reset(0);
    }
    // 5. The views end their run.
    if (canceled)
        throw ERepriseStyle(QStringLiteral("Opération annulée"));
    return result;
}

} // namespace fer
