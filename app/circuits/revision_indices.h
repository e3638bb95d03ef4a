#pragma once
// The revision indices as their dialog edits them, without its widgets: the
// grid's rows (one index each), the current general index, the renamings and
// removals made, and the write-back into the list, the circuits that carry a
// renamed index, the project's general index and the print date.
#include "records/rec_indice.h"

#include <QString>
#include <vector>

namespace fer {

class TListIndices;
class TProjectDocument;

// One renaming (or, with an empty NewName, removal) made in the dialog.
struct TIndiceChange {
    QString OldName;
    QString NewName;
};
using TIndicesChange = std::vector<TIndiceChange>;

class TIndicesGrid {
public:
    TIndicesGrid(TProjectDocument& doc, TListIndices& list);

    // Fills the rows from the list; the row of the general index is the
    // current one, the rows before it are greyed and locked.
    void PopulateSpread();
    int RowCount() const { return int(FRows.size()); }
    const TIndData& Row(int row) const { return FRows.at(size_t(row - 1)); }
    bool Locked(int row) const { return FLocked.at(size_t(row - 1)); }
    bool Greyed(int row) const { return FGreyed.at(size_t(row - 1)); }
    bool Modified() const { return FModified; }
    const QString& IndiceCourant() const { return FIndiceCourant; }
    int RowIndiceCourant() const { return FRowIndiceCourant; }
    const TIndicesChange& Changes() const { return FChanges; }

    // A new row after the last one, dated today; the grid counts as modified.
    void AppendRow(const QString& indice);
    // The index cell of `row` typed: a name another row or entry has is
    // replaced by the next free name; the renaming is recorded. The name kept.
    QString SetIndice(int row, const QString& typed);
    // The other cells of `row` (a row past the end is a new one).
    void SetRow(int row, const TIndData& data);
    // Leaving `row`: a spaced index trimmed, a row with content dated today.
    void LeaveRow(int row);
    // Cuts rows first..last: the removal of each is recorded; false when the
    // current index's row is among them (it stays).
    bool CutRows(int first, int last);
    void UnlockRow(int row);
    // The active row becomes the current index.
    void SetCurrentRow(int row);

    // OK: writes the grid back (see the implementation for the steps).
    void CollecteSpread();
    // Cancel: frees the names the grid reserved that the list does not hold.
    void ReleaseUniquesNames();

private:
    QString NextFreeName();
    void ApplyChanges();
    void DeleteEmptyRows();
    void WriteRows();
    void DeleteSurplusEntries();
    void UpdateGeneralIndex();
    void UpdatePrintDate();

    TProjectDocument& FDoc;
    TListIndices& FList;
    std::vector<TIndData> FRows;
    std::vector<bool> FLocked, FGreyed;
    TIndicesChange FChanges;
    QString FIndiceCourant;
    int FRowIndiceCourant = 0;
    bool FModified = false;
};

} // namespace fer
