/*
 * Edits the project's revision indices in a grid held in memory and writes them back in one pass.
 * PopulateSpread loads the rows, the editing methods change them and note renamed or cut indices
 * in FChanges, and CollecteSpread carries those changes into the circuits, the stored list, the
 * general index and the print date. Rows are numbered from 1 while the vectors start at 0, and the
 * lock and grey flags grow together with the rows.
 */
#include "circuits/revision_indices.h"

#include "circuits/list_circuits.h"
#include "circuits/list_indices.h"
#include "document/auto_names.h"
#include "document/project_document.h"
#include "document/record_store.h"
#include "helpers/message_dialogs.h"
#include "platform/rtl/date_time.h"
#include "records/rec_cir.h"

#include <exception>

namespace fer {

namespace {

// Case is ignored, so "a" and "A" count as one index wherever names are compared here.
bool Same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

} // namespace

TIndicesGrid::TIndicesGrid(TProjectDocument& doc, TListIndices& list) : FDoc(doc), FList(list) {}

void TIndicesGrid::PopulateSpread()
{
    FIndiceCourant = FDoc.FInfos.IndiceG.text().left(4);
    FRows.clear();
    FRowIndiceCourant = 0;
    for (int k = 1; k <= FList.Count(); ++k) {
        TRecIndice rec{};
        FList.GetItems(k, rec);
        FRows.push_back(rec.Data);
        // The first match wins; 0 means that no entry carries the current index.
        if (FRowIndiceCourant == 0 && Same(rec.Data.Indice.text(), FIndiceCourant))
            FRowIndiceCourant = k;
    }
    FLocked.assign(FRows.size(), false);
    FGreyed.assign(FRows.size(), false);
    // The rows before the current index are past revisions: greyed and
    // locked; without a current index every row is.
    const int upTo = FRowIndiceCourant > 0 ? FRowIndiceCourant - 1 : RowCount();
    // With five rows and the current index on row 3, rows 1 and 2 are locked; with no current
    // index, all five are.
    for (int k = 1; k <= upTo; ++k) {
        FLocked[size_t(k - 1)] = true;
        FGreyed[size_t(k - 1)] = true;
    }
    FModified = false;
}

// Gives an empty string when there is no name generator or when it throws, so callers must accept
// an unnamed row.
QString TIndicesGrid::NextFreeName()
{
    TAutoName* names = FList.UsedNumbers();
    if (!names)
        return QString();
    try {
        return names->GetUniqueName().trimmed().left(4);
    } catch (const std::exception&) {
        return QString();
    }
}

void TIndicesGrid::AppendRow(const QString& indice)
{
    TIndData row{};
    row.Indice.setText(indice.left(4));
    row.Date = platform::Date();
    FRows.push_back(row);
    FLocked.push_back(false);
    FGreyed.push_back(false);
    FModified = true;
}

// Returns the name really kept, which may differ from the typed one: it is trimmed, cut to four
// characters and replaced by a free name when another row has it. `row` must be 1 or more; missing
// rows up to it are added blank.
QString TIndicesGrid::SetIndice(int row, const QString& typed)
{
    while (RowCount() < row) {
        FRows.push_back(TIndData{});
        FLocked.push_back(false);
        FGreyed.push_back(false);
    }
    QString t = typed.trimmed().left(4);
    bool taken = false;
    // The stored list is checked as well as the grid, because it keeps its old names until
    // CollecteSpread. If row 1 was stored as "A" and now reads "C", typing "A" on row 2 is still
    // refused.
    for (int k = 1; k <= FList.Count(); ++k)
        taken = taken || (k != row && Same(FList.GetIdx(k)->Repere.text(), t));
    for (int k = 1; k <= RowCount(); ++k)
        taken = taken || (k != row && Same(Row(k).Indice.text().trimmed(), t));
    if (taken && !t.isEmpty())
        t = NextFreeName();
    FRows[size_t(row - 1)].Indice.setText(t);
    // The old name comes from the stored entry, since that is the one circuits carry; a row not
    // yet stored gives an empty one.
    const TIdx* stored = FList.GetIdx(row);
    FChanges.push_back({stored ? stored->Repere.text() : QString(), t});
    FModified = true;
    return t;
}

void TIndicesGrid::SetRow(int row, const TIndData& data)
{
    while (RowCount() < row) {
        FRows.push_back(TIndData{});
        FLocked.push_back(false);
        FGreyed.push_back(false);
    }
    // Taking the index from `data` would bypass the duplicate check and the FChanges entry that
    // renames it in the circuits.
    const WideText<5> indice = FRows[size_t(row - 1)].Indice;
    FRows[size_t(row - 1)] = data;
    FRows[size_t(row - 1)].Indice = indice; // the index goes through SetIndice
    FModified = true;
}

void TIndicesGrid::LeaveRow(int row)
{
    if (row < 1 || row > RowCount())
        return;
    TIndData& r = FRows[size_t(row - 1)];
    if (r.Indice.text().contains(QLatin1Char(' ')))
        r.Indice.setText(r.Indice.text().trimmed().left(4));
    // A date alone doesn't count as content, so an otherwise blank row is not given today's date.
    const bool content = !r.Indice.isEmpty() || !r.Objet.isEmpty() || !r.Dessin.isEmpty() || !r.Verif.isEmpty() ||
                         !r.Approuv.isEmpty();
    if (content && !(r.Date > 1))
        r.Date = platform::Date();
}

// Cuts what it can in the range, clamped to the existing rows, and returns false if the current
// index's row was in it and had to be kept.
bool TIndicesGrid::CutRows(int first, int last)
{
    bool ok = true;
    for (int row = std::max(1, first); row <= std::min(last, RowCount()); ++row) {
        const QString name = Row(row).Indice.text();
        if (Same(name, FIndiceCourant) && row == FRowIndiceCourant) {
            ok = false;
            continue;
        }
        // An empty new name makes ApplyChanges clear this index from the circuits that carry it.
        FChanges.push_back({name, QString()});
        // A name absent from the stored list was only typed in the grid, so it is given back to
        // the generator here.
        if (FList.IndexOf(name) < 0 && FList.UsedNumbers())
            FList.UsedNumbers()->SetUniqueName(name, false);
        // The row is blanked rather than erased, so the rows below keep their numbers until
        // DeleteEmptyRows.
        FRows[size_t(row - 1)] = TIndData{};
        FModified = true;
    }
    return ok;
}

void TIndicesGrid::UnlockRow(int row)
{
    if (row >= 1 && row <= RowCount()) {
        FLocked[size_t(row - 1)] = false;
        FGreyed[size_t(row - 1)] = false;
    }
}

// A locked row is refused, so a past revision must go through UnlockRow first. The project itself
// changes only when UpdateGeneralIndex runs.
void TIndicesGrid::SetCurrentRow(int row)
{
    if (row < 1 || row > RowCount() || Locked(row))
        return;
    FIndiceCourant = Row(row).Indice.text();
    FRowIndiceCourant = row;
    FModified = true;
}

// Step 1.1: the circuits carrying a renamed or removed index take the new name.
void TIndicesGrid::ApplyChanges()
{
    if (FChanges.empty())
        return;
    FDoc.Warning(QString(), QStringLiteral("Mise à jour des indices de révision"), 0, mtTrace);
    TListCircuits& circuits = FDoc.Circuits();
    for (const TIndiceChange& change : FChanges) {
        // Without this test, naming a new row would match every circuit that has no index.
        if (change.OldName.isEmpty())
            continue;
        for (int i = 1; i <= circuits.Count(); ++i) {
            TIdx* item = circuits.GetIdx(i);
            if (!Same(item->Cir.Indice.text(), change.OldName))
                continue;
            item->Cir.Indice.setText(change.NewName.left(4));
            TRecCir rec{};
            if (!FDoc.LitCir(i, rec))
                continue;
            // The record is rewritten only when its own index differs from the list entry's.
            if (!rec.CtrlX2.Indice.sameText(item->Cir.Indice)) {
                rec.CtrlX2.Indice = item->Cir.Indice;
                circuits.SetItems(i, rec);
            }
        }
    }
}

// Step 1.2: the rows without an index go.
void TIndicesGrid::DeleteEmptyRows()
{
    const int count = RowCount();
    std::vector<TIndData> kept;
    for (int k = 1; k <= count; ++k)
        if (!Row(k).Indice.text().trimmed().isEmpty())
            kept.push_back(Row(k));
    FRows = std::move(kept);
}

// Step 1.3: every row into the list entry of its position.
void TIndicesGrid::WriteRows()
{
    TRecordStore store(FDoc);
    for (int q = 1; q <= RowCount(); ++q) {
        TRecIndice rec{};
        rec.Data = Row(q);
        // Rows go by position: with four entries and row 2 cut, old rows 3 and 4 land in entries 2
        // and 3, and entry 4 is left for DeleteSurplusEntries.
        if (q <= FList.Count())
            store.WriteRecord(FList, q, &rec);
        else
            store.AddRecord(FList, &rec);
    }
}

// Step 1.4: entries beyond the rows are deleted, their slots freed.
void TIndicesGrid::DeleteSurplusEntries()
{
    TRecordStore store(FDoc);
    // Deleting from the end leaves the entries just written at their positions.
    while (FList.Count() > RowCount())
        store.DeleteRecord(FList, FList.Count());
}

// Step 2: the general index: the current one when listed, else the last one.
void TIndicesGrid::UpdateGeneralIndex()
{
    TInfoAfr info = FDoc.FInfos;
    if (!FIndiceCourant.isEmpty() && FList.IndexOf(FIndiceCourant) > 0)
        info.IndiceG.setText(FIndiceCourant.left(4));
    else if (FList.Count() > 0)
        info.IndiceG.setText(FList.GetIdx(FList.Count())->Repere.text().left(4));
    else
        info.IndiceG.clear();
    FDoc.FInfos = info;
}

// Step 3: the print date is the general index's date (now without one).
void TIndicesGrid::UpdatePrintDate()
{
    const int k = FList.IndexOf(FDoc.FInfos.IndiceG.text());
    FDoc.FParamImp.DateDoc = k > 0 ? FList.GetIdx(k)->Ind.Date : platform::Now();
}

// Writes the grid back to the project. The general index and print date are refreshed even when no
// row changed.
void TIndicesGrid::CollecteSpread()
{
    if (FModified) {
        FDoc.BeginUndo(QStringLiteral("Indices de révision"));
        // The destructor closes the undo step when the block ends, also when one of the steps
        // throws.
        struct TStep {
            TProjectDocument& doc;
            ~TStep() { doc.EndUndo(); }
        } step{FDoc};
        try {
            // The order matters: blank rows must go before WriteRows so that positions close up,
            // and only then is the surplus at the end known.
            ApplyChanges();
            DeleteEmptyRows();
            WriteRows();
            DeleteSurplusEntries();
        } catch (const std::exception&) {
            // The grid's write-back stops; what was written stays in the undo step.
        }
    }
    try {
        UpdateGeneralIndex();
    } catch (const std::exception&) {
    }
    // Must follow UpdateGeneralIndex, as it looks up the date of the index set there.
    UpdatePrintDate();
}

// Gives back names that exist only in the grid; those in the stored list stay reserved.
void TIndicesGrid::ReleaseUniquesNames()
{
    TAutoName* names = FList.UsedNumbers();
    if (!names)
        return;
    for (int k = 1; k <= RowCount(); ++k) {
        const QString name = Row(k).Indice.text();
        if (!name.isEmpty() && FList.IndexOf(name) < 0)
            names->SetUniqueName(name, false);
    }
}

} // namespace fer
