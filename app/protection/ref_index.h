#pragma once
// While a scope is open on a thread, the internal references of a loaded
// breaker slot are found through an index of the slot, built at its first
// look-up: a calculation run looks the devices of the same files up by
// reference for circuit after circuit. The index is built again when a
// catalogue was read since (CatalogueReads), or the slot holds other records
// or another count. A slot holding a reference that is not plain ASCII is not
// indexed: its look-ups scan it as without a scope. Not seen while a scope is
// open: a reference written straight into a record of a slot in memory; only
// the catalogue readers change the slots during a run. What is kept goes as
// the outermost scope ends.
#include "catalogues/dta_cons.h"

#include <string>

namespace fer {

class TRefIndexScope {
public:
    TRefIndexScope();
    ~TRefIndexScope();
    TRefIndexScope(const TRefIndexScope&) = delete;
    TRefIndexScope& operator=(const TRefIndexScope&) = delete;
};

namespace refindex {

// How the references compare: blanks (space, tab to carriage return) around
// them left out, ASCII letters folded to lower case.
inline char Fold(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
inline bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The 1-based position of the first record whose reference, compared so,
// is `folded` (trimmed, folded, plain ASCII); 0 when none; −1 when the index
// cannot answer (no scope open, a reference of the slot not plain ASCII).
int Lookup(const TConsSlot<TTypDIS>& slot, const std::string& folded);

} // namespace refindex

} // namespace fer
