#pragma once
// The four work views of a project window (quick-entry sheet, board diagram,
// general diagram, cable routes): made once, their panels in the window's
// document panel, one shown at a time.
#include "records/preferences_afr.h"

class QWidget;

namespace fer {

class TMDIChild;
class TWorks;

// Makes the views (owned by the window) in the order sheet, board diagram,
// general diagram, routes, moves each view's Panel1 into `panelDoc`, hidden,
// and gives the window's view services (showing a view, its grids).
void CreateWorkViews(TMDIChild& doc, QWidget* panelDoc);

// The first preparation of the four views after loading, in view order.
void FirstInitWorkViews(TMDIChild& doc);

// Shows the panel of the view of `kind` (the others hidden) and brings it up
// to date; none for a kind without a work view.
void ShowWorkView(TMDIChild& doc, TShowVision kind);

// The work view of a kind (tvTableur .. tvChemins), none for the others.
TWorks* WorkView(const TMDIChild& doc, TShowVision kind);

} // namespace fer
