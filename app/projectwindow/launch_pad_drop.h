#pragma once
// A launch-pad button dropped on a work view: the typical block it stands
// for is inserted, or the view makes circuits of its style.
class QObject;

namespace fer {

class TMDIChild;
class TWorks;

// `source`: the button dragged (a TCirButton of the pad "LaunchPadBlocs" or
// "LaunchPadStyles"); `target`: the view it was dropped on. Any other source
// does nothing.
void InsertCirFromCirButton(TMDIChild& doc, TWorks* target, const QObject* source);

// Typical block number `noSchem` (from 1) inserted into the active view as
// the one step "Insertion de bloc" (the view inserts it at its position),
// the distribution tree rebuilt after; nothing for a negative number or
// without an active view.
void DoInsertSchType(TMDIChild& doc, int noSchem);

} // namespace fer
