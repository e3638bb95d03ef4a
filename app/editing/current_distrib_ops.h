#pragma once
// The current distribution of a project window: made current by reference or
// by index and type, its GUID and calculation state, the type of a board from
// its feeders, and the undo steps that frame every edit.
#include "document/cur_distrib.h"

#include <QString>
#include <cstdint>

namespace fer {

class TProjectDocument;
class TWorks;
struct TRecCir;

// The visible work view of the window (sheet, board diagram, general diagram,
// cable routes), none for the other views.
TWorks* DocSelActive(const TProjectDocument& doc);
// A message sent to the visible work view; 0 without one.
intptr_t SendDocActive(TProjectDocument& doc, uint32_t msg, intptr_t wParam, intptr_t lParam);

// Makes the board or busbar trunking of reference `value` current (any case;
// nothing for an empty name or the current one). A reference of no
// distribution changes the name only.
void SetTabName(TProjectDocument& doc, const QString& value);
// Makes the distribution at `value` current: the views told before and after,
// the record loaded, the circuit being edited cleared, the tab, the tree and
// the last-used name follow.
void SetCurTabIdxPrim(TProjectDocument& doc, const TCurDist& value);
// GUID of the current distribution, empty when none.
QString GetCurDistGUID(TProjectDocument& doc);
// Makes `rec` the circuit on screen: its consumption class listed, the
// inspector and the results window given it.
void SetCurrentCir(TProjectDocument& doc, const TRecCir& rec);

// Opens an undo step on construction, closes it on destruction: EndUndo is
// reached on every path.
class TEditStep {
public:
    TEditStep(TProjectDocument& doc, const QString& name);
    ~TEditStep();
    TEditStep(const TEditStep&) = delete;
    TEditStep& operator=(const TEditStep&) = delete;

private:
    TProjectDocument& FDoc;
};

} // namespace fer
