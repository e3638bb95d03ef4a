#pragma once
// The rows of the possible breakers of a breaker choice: for each, its text
// row of the breaker choice list, its internal reference, its place in the
// manufacturer file and its association results, kept in the calculation
// record's candidate tables; and the recognition, on the way, of the breaker
// the choice looks for (the previous or forced one).
#include "document/rec_can.h"
#include "protection/breaker_auto_choice.h"

#include <QString>

namespace fer {

class TChoiceContext;

// The name of a trip-unit code ("Courbe C", "Electronique" ...); empty for an unknown code.
QString TripUnitName(int code);

// One row, as LigneChoixDisj appends it: its cells separated by tabs and ended by CR LF.
// `afdLabels` are the labels of the arc-fault codes (line AFD for code AFD).
QString LigneChoixDisjTexte(const TDonDisjCir& d, const TIcuSelection& icus, bool battery, const QStringList& afdLabels);

// The state of the walk over the possible breakers.
struct TLigneChoixState {
    int Rows = 0;       // rows appended so far
    bool Found = false; // the breaker looked for was met
    int FoundRow = 0;   // its row
    bool Cut = false;   // the tables are full: later rows are left out
};

// Appends the row of candidate `d` (with its association results, place in the file) to
// the record's tables; recognises the breaker looked for. The tables hold at most 800 rows
// and 80,000 characters of text: a row that would go beyond either ends them (once, with
// a line in the log).
void LigneChoixDisj(TChoiceContext& ctx, const TParamProt& p, bool withText, const TArrayDisj& entry,
                    TLigneChoixState& state, const QStringList& afdLabels);

// Empties the candidate tables of the record.
void ViderTablesCandidats(TRecCan& can);

// The rows of the breakers kept by a choice (its retained list, in order) into the tables;
// the row of the breaker looked for, 0 when it is not among them. Without `withText` (no
// list will show them) the rows' texts may be left empty; the tables end where the texts
// would have ended them all the same.
int StockeLignesCandidats(TChoiceContext& ctx, const TParamProt& p, const TBreakerLists& lists, bool withText);

// At least the length of the row LigneChoixDisjTexte writes; -1 when a value is too
// large to bound without writing it.
int LongueurMaxLigneChoixDisj(const TDonDisjCir& d, const TIcuSelection& icus, bool battery,
                              const QStringList& afdLabels);

// At least LongueurMaxLigneChoixDisj of any device it bounds, with these labels.
int LongueurMaxLigneChoixDisjBound(const QStringList& afdLabels);

// The labels of the arc-fault codes of the data module's breaker records.
QStringList ArcFaultLabels();

} // namespace fer
