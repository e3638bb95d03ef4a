#pragma once
// What a new project needs of its supply when no dialog can be shown (no
// display, the batch mode, a project without window): the least defaults of
// a supply record, and the main board it feeds.
#include "records/rec_source.h"

#include <QString>

namespace fer {

class TProjectDocument;
class TSource;

// A normal supply of the given standard: "SOURCE", AC, 50 Hz, 400 V.
void SourceMinimale(TRecSource& rec, const QString& nameNorme);
// Gives a supply without a record the defaults of a new supply (a catalogue
// transformer of the default standard; the least record when they cannot be
// had), and adds its main board "TGBT" when the
// project has no board; true when the board exists afterwards.
bool ShowSourceLeast(TProjectDocument& child, TSource& source);

} // namespace fer
