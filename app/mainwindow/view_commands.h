#pragma once
// What the ribbon's view commands change: the terminal options of the
// current distribution, the largest terminal section read from its box, and
// the frozen columns of a grid.
#include "records/tt_rec.h"

#include <QString>

namespace fer {

class TProjectDocument;

// The terminal options of a board or busbar trunking.
enum class TTerminalOption { BarreTerre, BornierPuissance, BornierAsso, BornierPE };

// Sets one option of the distribution record (a board's when `isBoard`,
// else a busbar trunking's).
void SetTerminalOption(TTRec& distribution, bool isBoard, TTerminalOption option, bool on);

// The section of an item of the "Section Max" box: the text before its first
// blank as a decimal number in the program's format ("2,5 mm²" → 2.5); 0 when
// the text is empty, holds no blank or is no number there.
float SectionMaxOfItem(const QString& item);

// The frozen columns after "Figer les colonnes": none when some are frozen,
// else every column up to and including the active one (counted from 1).
int FrozenColumnsAfterToggle(int frozen, int activeColumn);

// Writes the current distribution's record back (a board or busbar
// trunking) as the step "Saisie distribution", closed also when the write fails.
void WriteCurrentDistribution(TProjectDocument& doc, const TTRec& distribution);

} // namespace fer
