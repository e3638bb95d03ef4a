/*
 * Works out how many circuits a selection asks for and creates that many of one style on a board
 * or sub-busbar. Each new circuit goes in behind the one before, so its number is looked up by
 * mark after each insertion. The board's circuits are put in diagram order once, after the last.
 */
#include "generaldiagram/general_creation.h"

#include "circuits/list_circuits.h"
#include "document/list_order_undo.h"
#include "document/project_document.h"
#include "helpers/rec_array.h"
#include "editing/circuit_insertion.h"
#include "editing/current_distrib_ops.h"
#include "editing/diagram_order.h"

namespace fer {

int CreationCount(uint32_t wParam, const std::optional<QRect>& block, bool labels)
{
    if (block) {
        if (!labels)
            return block->width();
        // The result is the number of odd columns in the block, each opening a pair: columns 2 to
        // 5 give 4 - 1 + 1 = 4, so 2 circuits; column 2 alone gives 0.
        int w = block->width();
        if (block->left() % 2 == 0)
            --w;
        if (block->right() % 2 != 0)
            ++w;
        return std::max(0, w / 2);
    }
    // 0x30001 gives 3; a value that fits in the low word gives 1.
    return wParam > 0xFFFFu ? int(wParam >> 16) : 1;
}

QStringList CreateCircuits(TProjectDocument& doc, const TCreationTarget& target, const QString& style, int count,
                           int position)
{
    QStringList made;
    if (count <= 0 || target.Tab.isEmpty() || style.trimmed().isEmpty())
        return made;
    TEditStep step(doc, doc.FIsReplaceCir ? QStringLiteral("Remplacer circuit") : QStringLiteral("Création circuit"));
    const bool wasPasting = doc.ProcessingPaste;
    doc.ProcessingPaste = true;
    struct TRestore {
        TProjectDocument& d;
        bool v;
        ~TRestore() { d.ProcessingPaste = v; }
    } restore{doc, wasPasting};
    if (doc.FCurDistrib.FName.compare(target.Tab, Qt::CaseInsensitive) != 0 &&
        !SetCurrentDistribution(doc, target.Tab))
        return made;
    // The distribution's circuits are ordered after the creation: the undo
    // gives the list back in the order it had before the first insertion.
    JournalListOrder(doc, doc.Circuits());
    int after = position;
    for (int i = 0; i < count; ++i) {
        TRecCir rec = NewCircuitOfStyle(doc, style.trimmed());
        rec.DataSais.TabAmont.setText(target.Tab);
        if (!target.Jdb.isEmpty())
            rec.DataSais.JdbAmont.setText(target.Jdb);
        TCirArray records;
        records.Add(TTRec::from(rec));
        const int before = doc.Circuits().Count();
        // A failed insertion ends the run, but the circuits already made stay and are returned.
        if (InsertCirAt(doc, records, after) <= 0 || doc.Circuits().Count() == before)
            break;
        const QString mark = records.Items(0).Cir.DataSais.RepCir.text();
        const int no = doc.Circuits().NoItem(mark);
        if (no <= 0)
            break;
        TRecCir stored{};
        if (doc.LitCir(no, stored)) {
            // Copied before the change, so that EcritCir gets the previous state along with the
            // new one.
            const TRecCir old = stored;
            stored.DataResult.EtatCir = 2;
            doc.EcritCir(no, stored, false, &old);
        }
        made << mark;
        after = no;
    }
    if (!made.isEmpty()) {
        doc.SetaEquilibrer(true);
        TriCirsSuivantSchema(doc, target.Tab);
    }
    return made;
}

} // namespace fer
