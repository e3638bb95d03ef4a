#pragma once
// The pseudo-circuits of the diagrams: a whole circuit record built from the
// head column of a board, from a busbar trunking or from a source column, so
// that the head of a distribution is shown, printed and edited like a
// circuit; and the copy back of its diagram data into the distribution or
// source record.
#include "records/rec_cir.h"
#include "records/rec_kan.h"
#include "records/rec_source.h"
#include "records/rec_tab.h"

namespace fer {

class TProjectDocument;

// The item-record signature of the project file ("$DR$").
inline constexpr uint32_t kItemRecordSignature = 0x24524424u;

// A source column (column 1-12 of the board the source feeds); false when none is built.
bool Gen2Cir(TProjectDocument& doc, const TRecSource& src, TRecCir& out, const TRecTab& board, int col);
// A board head column; isTGBTN takes the board's normal side where the column allows it.
bool Tab2Cir(TProjectDocument& doc, const TRecTab& board, TRecCir& out, int col, bool isTGBTN);
// A busbar trunking's head column; false when its feeder cannot be read.
bool Kan2Cir(TProjectDocument& doc, const TRecKan& kan, TRecCir& out, int col);
// A distribution-feeding circuit turned into the first head column of what it feeds.
bool Aval2Cir(TProjectDocument& doc, TRecCir& cir);
// The copy back of a pseudo-circuit's diagram data (the caller writes the records).
bool Cir2Gen(TProjectDocument& doc, TRecSource& src, const TRecCir& cir, TRecTab& board, int col, bool isNormal);
bool Cir2Tab(TProjectDocument& doc, TRecTab& board, const TRecCir& cir, int col, bool isTGBTN);
bool Cir2Kan(TProjectDocument& doc, TRecKan& kan, const TRecCir& cir, int col);

} // namespace fer
