#pragma once
// The reader of the arc-flash rows for the printers and the project window:
// the rows of one board (by its mark), ordered by their number, read into
// study records; the short-circuit setting of a device read rounded to a
// whole number of amperes.
#include "records/arc_flash.h"

#include <QString>
#include <vector>

namespace fer {

class TProjectDocument;

class TPrintArcFlash {
public:
    explicit TPrintArcFlash(TProjectDocument& owner) : FOwner(owner) {}

    // The rows of a board (all boards when empty); with `selected`, only the
    // calculated rows that are their board's selected one. Answers the count.
    int Select(const QString& tabRep, bool selected);
    bool Eof() const { return FIndex >= int(FRows.size()); }
    void First() { FIndex = 0; }
    void Next() { ++FIndex; }
    int Count() const { return int(FRows.size()); }
    // The current row into `rec`; nothing when there is none.
    void GetEntry(TRecArcFlash& rec) const;

private:
    TProjectDocument& FOwner;
    std::vector<TRecArcFlash> FRows;
    int FIndex = 0;
};

} // namespace fer
