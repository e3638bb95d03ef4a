#pragma once
// What the project window does with the terminal-block actions the
// distribution forms post: a renamed terminal block takes its new name in
// the current distribution's circuits, associated circuits, boards and
// trunkings; a new name joins the distribution's terminal-block list.
#include "document/posted_actions.h"

#include <QString>
#include <vector>

namespace fer {

class TMDIChild;
class TListCircuits;

// The circuits (or associated circuits) of `distribution` on block `oldName`
// take `newName` (none: they leave the block); their terminal numbers stay
// with `keepTerminals`.
void RenameBornierOnCircuits(TListCircuits& list, const QString& distribution, const QString& oldName,
                             bool keepTerminals, const QString& newName);

// The terminal-block name of action number `number` (counted from 0): a
// circuit's block; a board's normal block for action 1 and its backup block
// for action 2; a trunking's or transformer's block for action 1; otherwise
// none.
QString PostedBornierName(const TPostedAction& action, int number);

// Carries the actions out in order; the board diagram shown is refreshed.
void CarryOutPostedActions(TMDIChild& doc, const std::vector<TPostedAction>& actions);

} // namespace fer
