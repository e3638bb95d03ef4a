#include "generaldiagram/general_moves.h"

#include "circuits/list_circuits.h"
#include "document/list_order_undo.h"
#include "document/project_document.h"
#include "editing/current_distrib_ops.h"
#include "generaldiagram/general_model.h"

#include <QStringList>

namespace fer {

namespace {

bool Same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
bool FeedsDistrib(uint8_t kind) { return kind == 6 || kind == 7 || kind == 9 || kind == 10; }

// A sub-busbar circuit may hang on the target busbar of its new board.
bool BusbarAllowed(TProjectDocument& doc, const TRecCir& rec, const TMoveTarget& target)
{
    if (rec.DataSais.TypRecepteur != 10 || target.Jdb.isEmpty())
        return true;
    TRecCir probe = rec;
    probe.DataSais.TabAmont.setText(target.Tab);
    QString list;
    try {
        doc.Circuits().ExistJdbAmont(probe, list);
    } catch (const std::exception&) {
        return false;
    }
    return list.split(QLatin1Char('\t'), Qt::SkipEmptyParts).contains(target.Jdb, Qt::CaseInsensitive);
}

// Writes a changed circuit through the project's commit of an edited circuit.
void Write(TProjectDocument& doc, const TRecCir& old, const TRecCir& rec)
{
    doc.FRecFer.OldCur = old;
    if (doc.EditServices.EcritCirSais)
        doc.EditServices.EcritCirSais(rec, -1, false, false);
    else
        doc.EcritCir(old.DataSais.RepCir.text(), rec, &old);
}

} // namespace

TMoveTarget MoveTargetOfNode(const TCir* node)
{
    TMoveTarget t;
    if (!node)
        return t;
    const uint8_t k = node->Recept;
    if (k == 6 || k == 7 || k == 9) {
        t.Tab = node->NomTab;
        t.Valid = !t.Tab.isEmpty();
    } else if (k == 10) {
        // The board a sub-busbar belongs to is the one its circuit hangs on.
        t.Tab = node->EntryTabAmont;
        if (t.Tab.isEmpty() && node->TabAmont)
            t.Tab = node->TabAmont->NomTab;
        t.Jdb = node->NomTab;
        t.JdbCir = node->NomCir;
        t.Valid = !t.Tab.isEmpty() && !t.Jdb.isEmpty();
    }
    return t;
}

QStringList MoveDraggedCirs(TProjectDocument& doc, const std::vector<TRecCir>& dragged, const TMoveTarget& target)
{
    QStringList moved;
    if (dragged.empty() || !target.Valid)
        return moved;
    TEditStep step(doc, QStringLiteral("Déplacer"));
    const TCirDataSais& first = dragged.front().DataSais;
    const QString srcTab = first.TabAmont.text();
    const QString srcJdb = first.JdbAmont.text();
    const QString srcBusbar = first.TypRecepteur == 10 ? dragged.front().CtrlX2.JdBAval.text() : QString();
    if (Same(srcTab, target.Tab) && Same(srcJdb, target.Jdb))
        return moved;
    for (const TRecCir& r : dragged) {
        const TCirDataSais& s = r.DataSais;
        const QString mark = s.RepCir.text();
        if (!Same(s.TabAmont.text(), srcTab))
            continue; // below a dragged distribution: it follows it
        if (Same(s.TabAmont.text(), target.Tab) && Same(s.JdbAmont.text(), target.Jdb))
            continue;
        if (!srcBusbar.isEmpty() && Same(s.JdbAmont.text(), srcBusbar))
            continue;
        if (s.TypRecepteur == 11 || s.TypRecepteur == 12 || r.DebR.tRec == 11 || r.DebR.tRec == 12)
            continue;
        if (s.Verrou)
            continue;
        const int no = doc.Circuits().NoItem(mark);
        if (no <= 0)
            continue;
        // The record as stored now (an earlier move may have changed it).
        TRecCir old{};
        if (!doc.LitCir(no, old) || old.DataSais.Verrou)
            continue;
        if (Same(old.DataSais.TabAmont.text(), target.Tab) && !BusbarAllowed(doc, old, target))
            continue;
        if (doc.EditServices.AcceptAmont &&
            !doc.EditServices.AcceptAmont(old, target.Tab, target.Jdb, false, false))
            continue;
        TRecCir rec = old;
        rec.DataSais.TabAmont.setText(target.Tab);
        rec.DataResult.EtatCir = 2;
        if (FeedsDistrib(s.TypRecepteur))
            doc.FDistribARecalculer = true;
        const bool onSourceBusbar = Same(old.DataSais.JdbAmont.text(), srcJdb);
        if (onSourceBusbar)
            rec.DataSais.JdbAmont.setText(target.Jdb);
        // The diagram built again after the move sorts the circuits: the undo
        // gives the list back in the order it had before the first write.
        if (moved.isEmpty())
            JournalListOrder(doc, doc.Circuits());
        Write(doc, old, rec);
        moved << mark;
    }
    return moved;
}

int PasteTimes(int circuits, int width, bool oneCell)
{
    if (oneCell || circuits <= 0 || width <= 0)
        return 1;
    return width % circuits == 0 ? width / circuits : 1;
}

} // namespace fer
