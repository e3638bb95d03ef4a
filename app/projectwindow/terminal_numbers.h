#pragma once
// The arithmetic of terminal numbering: ranges written on a terminal block
// ("5" or "5-7"), the terminals a conductor arrangement or a cable
// composition needs, and the choice of a run of free numbers on a block.
#include "records/shared_enums.h"

#include <QString>

namespace fer {

class TAutoName;

// "n" gives (n, n), "n-m" (n, m); false when a part does not read as a number.
bool ParseBorneRange(const QString& text, int& first, int& last);
// n for "n", m for "n-m"; false when it does not read.
bool LastBorneOfRange(const QString& text, int& last);
// Position (from 1) of the first '*', else of the first 'x', 'X', 'g' or 'G'
// (in this order of preference); 0 when none.
int CableSeparatorPos(const QString& text);
// The composition holds a protective core ('g' or 'G').
bool CableHasEarthCore(const QString& text);
// The number written before the separator of a cable composition (blanks
// removed); 0 without a separator or when it does not read.
int CableConductorCount(const QString& text);
// Terminals of a conductor arrangement, the protective conductor counted with `withPe`.
int TerminalsOfContent(TContenu content, bool withPe);

// Takes `count` consecutive numbers from a block's register, always its
// lowest free numbers: without `optimise` those below `lastUsed` are taken
// and skipped; a number that breaks the run starts a new one, and with
// `optimise` the numbers of an abandoned run are freed again. `lastUsed`
// becomes the run's last number; the range text ("5" or "5-7") is returned.
QString AllocateBorneRun(TAutoName& block, int count, int& lastUsed, bool optimise);

} // namespace fer
