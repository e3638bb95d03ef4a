/*
 * Reads the columns of a board diagram and passes circuits, distributions and supplies on to a
 * callback, a list or the diagram's datasets. Columns are numbered from 1 with the incoming ones
 * first, while SymbScr counts from 0, so a column number loses 1 before it is used as an index.
 * The range given by AffectationColumns has the form ApplyAffectation takes, and that function
 * alone changes columns, by clearing IsLoaded. Blocks may end at a negative column, which means
 * the last one.
 */
#include "boarddiagram/board_work_view.h"

#include "boarddiagram/board_model.h"
#include "circuits/list_circuits.h"
#include "controls/record_dataset.h"
#include "document/project_document.h"
#include "helpers/rec_array.h"
#include "records/rec_asi.h"
#include "records/tt_rec.h"

#include <algorithm>

namespace fer {

namespace {

bool IsBoardRecord(uint8_t t) { return t == 26 || t == 28; }

// The circuit of a column of the diagram read by its number; false for an
// incoming column, an associated circuit or a column past the last.
bool ColumnCircuit(TBoardDiagram& model, int col, TRecCir& rec)
{
    // The bounds are tested before At, which gets an index from 0 to Count() - 1. On this and the
    // next early return `rec` keeps what the caller put in it.
    if (col < 1 || col > model.SymbScr.Count())
        return false;
    const TUserData& c = model.SymbScr.At(col - 1);
    if (c.IsAssociated() || col <= model.FNbIdxArr || c.wNoCir == 0)
        return false;
    return model.Doc.LitCir(int(c.wNoCir), rec);
}

} // namespace

TColumnRange AffectationColumns(const TBoardDiagram& model, int extent, int sel1, int sel2)
{
    const int n = model.SymbScr.Count();
    if (n == 0)
        return {};
    // With 2 incoming columns out of 9 this gives 3..9. When all columns are incoming, first
    // exceeds last and a loop over the range does nothing.
    if (extent == 1)
        return {model.FNbIdxArr + 1, n};
    return {std::max(sel1, 1), std::min(sel2, n)};
}

std::vector<int> ApplyAffectation(TBoardDiagram& model, int extent, int first, int last, int32_t value,
                                  const TAffectCallback& affect)
{
    std::vector<int> shown;
    if (!affect)
        return shown;
    TProjectDocument& doc = model.Doc;
    if (extent == 2) {
        const int count = doc.Circuits().Count();
        for (int i = 1; i <= count; ++i) {
            TRecCir rec{};
            if (!doc.LitCir(i, rec))
                continue;
            // The callback's answer is not used for this extent: each circuit that could be read
            // is listed, changed or not. The record is a local copy, so a change lasts only if the
            // callback writes it.
            affect(rec, i, value);
            shown.push_back(i);
        }
        // All columns are marked, as this branch does not look up which column shows which
        // circuit.
        for (int c = 0; c < model.SymbScr.Count(); ++c)
            model.SymbScr.At(c).IsLoaded = false;
        return shown;
    }
    for (int c = first; c <= last && c <= model.SymbScr.Count(); ++c) {
        if (c < 1)
            continue;
        TUserData& column = model.SymbScr.At(c - 1);
        // The incoming lines and the associated circuits are no circuits of the board.
        if (c <= model.FNbIdxArr || column.IsAssociated())
            continue;
        TRecCir rec{};
        // GetCurrentCir answers 0 on success, unlike LitCir, which answers true.
        if (model.GetCurrentCir(c, rec) != 0)
            continue;
        const uint8_t kind = rec.DataSais.TypRecepteur;
        if (kind < 1 || kind > 10)
            continue;
        if (affect(rec, int32_t(column.wNoCir), value)) {
            // The list receives the circuit's global number, not the column's, as in the branch
            // for the whole project.
            shown.push_back(column.wNoCir);
            column.IsLoaded = false;
        }
    }
    return shown;
}

TBlockBand BlockBand(TBoardDiagram& model, int c1, int c2)
{
    TBlockBand band;
    const int n = model.SymbScr.Count();
    const int last = c2 < 0 ? n : std::min(c2, n);
    TRecCir head{};
    // Without a circuit in the first column the three texts stay empty, and the following circuits
    // are compared with those empty texts, so any style or consumption they have raises its flag.
    const bool hasHead = ColumnCircuit(model, c1, head);
    if (hasHead) {
        band.style = head.DataSais.Style.text();
        band.consumption = head.DataSais.Consommation.text();
        band.length = QString::number(head.DataSais.Longueur);
    }
    for (int c = c1 + 1; c <= last; ++c) {
        TRecCir rec{};
        if (!ColumnCircuit(model, c, rec))
            continue;
        const QString style = rec.DataSais.Style.text();
        // Styles are compared without regard to case, consumptions exactly. The flags add up over
        // the block: one column with another style and a later one with another length give 2 + 8
        // = 10.
        if (QString::localeAwareCompare(style.toUpper(), band.style.toUpper()) != 0)
            band.flags |= 2;
        if (rec.DataSais.Consommation.text() != band.consumption)
            band.flags |= 4;
        // A busbar has no length of its own.
        if (rec.DataSais.Longueur != head.DataSais.Longueur && rec.DebR.tRec != 10)
            band.flags |= 8;
    }
    return band;
}

int FrozenColumns(int option, int columns, int incoming)
{
    if (option <= 0)
        return 0;
    // With 12 columns of which 2 are incoming, option 5 freezes 5 columns, but option 12 or more
    // freezes 2.
    return option >= columns ? incoming : option;
}

void SelectBlock2CirArray(TBoardDiagram& model, int c1, int c2, TCirArray& records)
{
    records.Clear();
    TProjectDocument& doc = model.Doc;
    const int n = model.SymbScr.Count();
    const int last = c2 < 0 ? n : std::min(c2, n);
    // The reference of the last busbar met: its associated circuits follow it.
    QString busbar;
    for (int col = std::max(c1, 1); col <= last; ++col) {
        TRecCir rec{};
        // A column that cannot be read becomes a blank record, which the test for an empty
        // reference further down leaves out.
        if (model.GetCurrentCir(col, rec) != 0)
            rec = TRecCir{};
        const uint8_t kind = rec.DataSais.TypRecepteur;
        if (kind == 12) {
            if (busbar.isEmpty() || rec.CtrlX2.RepAval.text() != busbar)
                rec = TRecCir{};
            // Any record of kind 12 ends the wait, whether it matched or not, so a busbar brings
            // in one associated circuit at most. Circuits of other kinds in between leave the
            // reference standing.
            busbar.clear();
        } else if (kind == 10) {
            busbar = rec.DataSais.RepCir.text();
        }
        if (rec.DataSais.RepCir.text().isEmpty())
            continue;
        records.Add(TTRec::from(rec));
        const uint8_t t = rec.DebR.tRec;
        if (t != 6 && t != 7 && t != 9)
            continue;
        TTRec fed{};
        // The feeder is already in the list at this point and stays there when its distribution
        // cannot be read.
        if (!doc.LitTabKan(rec.CtrlX2.RepAval.text(), fed))
            continue;
        records.Add(fed);
        if (IsBoardRecord(fed.recordType()) && fed.Tab.HorsData.ASI_Oui) {
            TRecASI ups{};
            if (doc.LitAsi(fed.Tab.TabEx.GUID.text(), ups))
                records.Add(TTRec::from(ups));
        }
    }
}

// `distrib` is untyped and `recordType` alone decides whether it is taken as a TRecTab or a
// TRecKan, so the two must agree. A null pointer or a missing dataset leaves both datasets as they
// were.
void UpdateFerDSDistribution(TBoardDiagram& model, const void* distrib, uint8_t recordType)
{
    if (!model.FerDSTabs || !model.FerDSKans || !distrib)
        return;
    model.FerDSTabs->EmptyTable();
    model.FerDSKans->EmptyTable();
    if (IsBoardRecord(recordType))
        model.FerDSTabs->SetRec(-1, distrib, sizeof(TRecTab));
    else
        model.FerDSKans->SetRec(-1, distrib, sizeof(TRecKan));
}

void UpdateFerDSSource(TBoardDiagram& model, bool normale)
{
    if (!model.FerDSSource)
        return;
    const TSourceData* src = normale ? model.Doc.SourceNormale() : model.Doc.SourceSecours();
    TRecSource none{};
    // A supply the project does not have is put in as a blank record, so that its row does not
    // keep the values of an earlier one.
    model.FerDSSource->SetRec(normale ? 0 : 1, src ? &src->FData : &none, sizeof(TRecSource));
}

} // namespace fer
