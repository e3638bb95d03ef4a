#pragma once
// New manufacturers' catalogue files carried over to a project: the kinds
// that changed, the question of how far they apply, and the walk that gives
// the circuits and boards still naming an old file the new one, each change a
// line of the calculation log, all inside one undo step.
#include "editing/catalogue_changes.h"

#include <functional>

namespace fer {

class TMDIChild;

struct TAffectConsResult {
    int circuits = 0; // circuits modified
    int boards = 0;   // boards modified
    int sources = 0;  // supplies modified
};

// The supplies' link and equipment files, the circuits' protection files and
// cables and the boards' protection files follow `names` and the project's
// default cable for the kinds of `set`; locked ones and circuits calculated
// under another reference are left. A changed device loses its forced choice
// and is to be recalculated.
TAffectConsResult AffectCons(TMDIChild& child, const TNameCons& names, const TByteSet& set);

// The project takes `chosen`'s catalogue files: the changed kinds, the user's
// answer (`ask`, the main window's carry-over question by default) and the
// walk, in one undo step "Options Fichiers" closed on every path. True when
// the files were applied to the project's records.
// `insideStep` runs last inside the step, also when the walk raised (the
// options command writes the project's options there); a project still being
// created or without a normal supply gets no walk, but `insideStep` runs in
// the step all the same.
bool ParFicProc(TMDIChild& child, const TOptCalcul& chosen, bool constructeurCableChanged, bool cableChanged,
                const std::set<int>& unavailable, const std::function<int(bool changed)>& ask = {},
                const std::function<void()>& insideStep = {});

} // namespace fer
