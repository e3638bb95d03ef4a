#pragma once
// Records inserted at a board diagram column: a circuit array before or
// after the column's circuit (associated circuits on the circuit they
// belong to), a new associated circuit of the built-in style, and the
// typical blocks of the program's store saved from a block of columns and
// inserted again. The project's editing rules insert the records; the
// callers frame them in their undo steps.
#include "helpers/rec_array.h"

#include <QString>

namespace fer {

class TBoardDiagram;
class TListImageUnif;
struct TRecCir;

// Inserts `records` at grid column `col` (a column of the diagram or the
// empty one after the last), before its circuit or `after` it; only
// associated circuits go on an incoming column (`message` then says why
// nothing went in). The number of records inserted.
int InsertCirArrayAt(TBoardDiagram& model, int col, TCirArray& records, bool after, QString& message);

// A new circuit `rec` prepared by the project window as a new entry (its
// style's values, the distribution it feeds) and, when accepted, inserted
// before the circuit of column `col` (at most the empty column after the
// last, unless a paste is under way). The number of records inserted.
int InsertCir(TBoardDiagram& model, int col, const TRecCir& rec, QString& message);

// A new associated circuit of the built-in style at column `col`, with the
// supply mode of the column's circuit (1 when it has none that counts).
// The number of records inserted.
int InsCirAss(TBoardDiagram& model, int col, bool after, QString& message);

// The records of grid columns c1..c2 with the pictures the diagram's list
// keeps for them written into their records, ready for the typical-block store.
void TypicalBlockRecords(TBoardDiagram& model, TListImageUnif* images, int c1, int c2, TCirArray& records);

// Inserts `copies` copies of `block` before the circuit of column `col`, as
// the step "Insertion de bloc"; nothing for no copy, from the text row
// down, or beyond the empty column. True when records were inserted.
bool InsertBlockCopies(TBoardDiagram& model, TCirArray& block, int col, int row, int copies, QString& message);

} // namespace fer
