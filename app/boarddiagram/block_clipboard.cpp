#include "boarddiagram/block_clipboard.h"

#include "boarddiagram/board_model.h"
#include "circuits/circuit_clipboard.h"
#include "circuits/list_circuits.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "editing/current_distrib_ops.h"
#include "records/tt_rec.h"

#include <algorithm>
#include <vector>

namespace fer {

namespace {

bool Same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool IsAssociatedType(uint8_t t) { return t == 11 || t == 12; }

// The circuit a paste or an insertion at a column goes by: the column's
// circuit, the one an associated circuit belongs to, 0 on the empty column.
int PositionOf(TBoardDiagram& model, int col)
{
    if (col < 1 || col > model.SymbScr.Count())
        return 0;
    const TUserData& c = model.SymbScr.At(col - 1);
    if (!c.IsAssociated())
        return GetNoCirCol(model, col);
    const TIdx* idx = model.Doc.CircuitsAsso().GetIdx(int(c.wNoCir) - kAssocCirBase);
    return idx ? model.Doc.Circuits().NoItem(idx->Cir.RepAval.text(), model.Doc.FCurDistrib.FName) : 0;
}

} // namespace

uint16_t GetNoCirCol(const TBoardDiagram& model, int col)
{
    if (col < 1 || col > model.SymbScr.Count())
        return 0;
    return model.SymbScr.At(col - 1).wNoCir;
}

TColumnOrder ColumnOrderOf(const TBoardDiagram& model)
{
    TColumnOrder columns{uint16_t(model.SymbScr.Count())};
    for (int col = 1; col <= model.SymbScr.Count(); ++col)
        columns.push_back(GetNoCirCol(model, col));
    return columns;
}

void SelBloc2CirArray(TBoardDiagram& model, int c1, int c2, bool withoutIncoming, TCirArray& records)
{
    records.Clear();
    const int n = model.SymbScr.Count();
    const int last = c2 < 0 ? n : std::min(c2, n);
    for (int col = std::max(c1, 1); col <= last; ++col) {
        if (withoutIncoming && col <= model.FNbIdxArr && !model.SymbScr.At(col - 1).IsAssociated())
            continue;
        TRecCir rec{};
        if (model.GetCurrentCir(col, rec) != 0 || rec.DataSais.RepCir.text().isEmpty())
            continue;
        records.Add(TTRec::from(rec));
        // A feeder brings the distribution it feeds.
        const uint8_t t = rec.DebR.tRec;
        if (t == 6 || t == 7 || t == 9) {
            TTRec fed{};
            if (model.Doc.LitTabKan(rec.CtrlX2.RepAval.text(), fed))
                records.Add(fed);
        }
    }
}

bool PasteCirArray(TBoardDiagram& model, TCirArray& records, int col, int topRow, int col2, bool singleCell,
                   int gridColumns, QString& message)
{
    message.clear();
    // 1. Something to paste, on a column of the diagram or the empty one, above the text row.
    if (records.Count() == 0 || col < 1 || col > model.SymbScr.Count() + 1 || topRow >= 11)
        return false;
    TProjectDocument& doc = model.Doc;
    // 2. The present order of the columns goes along.
    const TColumnOrder columns = ColumnOrderOf(model);
    // 3. Where: on an incoming column only associated circuits go.
    int position = PositionOf(model, col);
    if (col <= model.FNbIdxArr && !model.SymbScr.At(col - 1).IsAssociated()) {
        for (int i = 0; i < records.Count(); ++i) {
            if (!IsAssociatedType(records.Items(i).DebR.tRec)) {
                message = kPasteOnIncoming;
                return false;
            }
        }
        position = col;
    }
    TEditStep step(doc, QStringLiteral("Coller"));
    // 4-5. Once for a cell, else as many copies as the columns hold.
    const int copies = singleCell ? 1 : PasteCopies(records.nbCirs(), col, col2, gridColumns);
    return DoPasteCirArray(doc, records, position, copies, false, &columns);
}

bool DeleteCols(TBoardDiagram& model, int c1, int c2)
{
    TProjectDocument& doc = model.Doc;
    const int n = model.SymbScr.Count();
    c2 = c2 < 0 ? n : std::min(c2, n);
    // 1. The circuits of the block and its associated incoming circuits.
    struct TItem {
        QString mark;
        bool associated;
        uint16_t number;
    };
    std::vector<TItem> items;
    std::vector<TRecCir> records;
    for (int col = std::max(c1, 1); col <= c2; ++col) {
        const TUserData& c = model.SymbScr.At(col - 1);
        if (col <= model.FNbIdxArr && !c.IsAssociated())
            continue;
        TRecCir rec{};
        const bool read = c.IsAssociated() ? doc.LitCirAss(int(c.wNoCir) - kAssocCirBase, rec) : doc.LitCir(int(c.wNoCir), rec);
        if (!read)
            continue;
        items.push_back({rec.DataSais.RepCir.text(), c.IsAssociated(), c.wNoCir});
        records.push_back(rec);
    }
    // 2. An associated circuit of a busbar stays when its busbar stays.
    std::vector<bool> keep(items.size(), false);
    for (size_t i = 0; i < items.size(); ++i) {
        const TRecCir& a = records[i];
        if (!items[i].associated || a.DataSais.TypRecepteur != 12)
            continue;
        bool busbarDeleted = false;
        for (size_t k = 0; k < items.size(); ++k)
            if (!items[k].associated && records[k].DataSais.TypRecepteur == 10 &&
                Same(records[k].CtrlX2.JdBAval.text(), items[i].mark))
                busbarDeleted = true;
        TRecCir named{};
        const bool namedBusbar = doc.LitCir(a.CtrlX2.RepAval.text(), named) && named.DataSais.TypRecepteur == 10 &&
                                 Same(named.DataSais.TabAmont.text(), a.DataSais.TabAmont.text());
        keep[i] = !busbarDeleted && namedBusbar;
    }
    bool deleted = false;
    {
        TEditStep step(doc, QStringLiteral("Couper"));
        const bool treeBefore = doc.DelNotUpdateTreeView, deferBefore = doc.FDiffereMajCurdistPost;
        doc.DelNotUpdateTreeView = true;
        doc.FDiffereMajCurdistPost = true;
        bool failed = false;
        // 3. One after the other; the first failure stops.
        for (size_t i = 0; i < items.size() && !failed; ++i) {
            if (keep[i])
                continue;
            const TItem& item = items[i];
            uint16_t number = 0;
            if (item.associated) {
                const int k = doc.CircuitsAsso().NoItem(item.mark, doc.FCurDistrib.FName);
                number = k > 0 ? uint16_t(k + kAssocCirBase) : 0;
            } else {
                number = uint16_t(doc.Circuits().NoItem(item.mark, doc.FCurDistrib.FName));
            }
            if (number == 0 || !doc.EffaceCir(number, false, true, false, false))
                failed = true;
            else
                deleted = true;
        }
        doc.DelNotUpdateTreeView = treeBefore;
        doc.FDiffereMajCurdistPost = deferBefore;
        // 4. The tree the deletions asked for.
        if (!failed && doc.FRebuildTreeViewLater && doc.RebuildTreeView) {
            doc.FRebuildTreeViewLater = false;
            doc.RebuildTreeView();
        }
    }
    // 5. The distribution read again under its own name.
    if (deleted)
        doc.SetCurTabIdx(doc.CurTabIdx());
    return deleted;
}

} // namespace fer
