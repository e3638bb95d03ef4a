#pragma once
// Within a calculation run (a platform::DiskLookupScope), the first row of
// every column of the coefficient table is kept, instead of the rows being
// scanned at every lookup. What is kept holds for one load of the tables
// (their Generation, which a copy of the tables carries with their rows): it
// is forgotten with the run, for other tables, another load, another number
// of rows. Tables never loaded (Generation 0) and lookups outside a run read
// the rows.

namespace fer {

struct TDtaCons2;

// The tables were loaded or written: `t` takes a new Generation, so the rows
// kept for it are looked for again.
void OublieIndexTablesPose(TDtaCons2& t);

// Whether the first coefficient rows of the columns are kept for this run
// (else the caller reads the tables): when so, `row` is the 0-based index of
// the first of the `count` first coefficient rows of column `col`, -1 when
// none has it.
bool PremiereLigneCoefGardee(const TDtaCons2& t, int count, int col, int& row);

} // namespace fer
