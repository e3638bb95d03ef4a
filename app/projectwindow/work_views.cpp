/*
 * Creates the four work views of a project window and switches between them. CreateWorkViews
 * stores them in doc.FWorks, where WorkView finds them again by kind, and installs the callbacks
 * in doc.Views through which other code shows a view or gets its grid. ShowWorkView deactivates
 * and hides the other views before it shows and activates the requested one. BloqueMajGrilles goes
 * through the DialogGrid callback, so it does nothing until the views have been created.
 */
#include "projectwindow/work_views.h"
#include "projectwindow/project_window.h"
#include "projectwindow/tool_windows.h"

#include "projectwindow/distribution_info.h"

#include "boarddiagram/unif_tab.h"
#include "circuits/srapide.h"
#include "controls/fspread8.h"
#include "projectwindow/mdi_child.h"
#include "generaldiagram/unif_gen.h"
#include "studies/routes/forms/cheminements.h"

#include <QLayout>
#include <QVBoxLayout>

namespace fer {

namespace {

constexpr TShowVision kViewKinds[] = {TShowVision::tvTableur, TShowVision::tvUnifTab, TShowVision::tvUnifGen,
                                      TShowVision::tvChemins};

} // namespace

TWorks* WorkView(const TMDIChild& doc, TShowVision kind)
{
    // The numeric value of the kind is its slot plus one: a kind of value 2 gives FWorks[1].
    // Values outside 1 to 4 give null, which callers test.
    const int k = int(kind);
    return k >= 1 && k <= 4 ? doc.FWorks[k - 1] : nullptr;
}

void CreateWorkViews(TMDIChild& doc, QWidget* panelDoc)
{
    // A widget can hold only one layout, so an existing one is reused and a new one is made only
    // when there is none.
    QLayout* layout = panelDoc->layout();
    if (!layout) {
        layout = new QVBoxLayout(panelDoc);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    auto* sheet = new TSRapide(&doc);
    auto* board = new TUnifTab(&doc);
    auto* general = new TUnifGen(&doc);
    general->OnInfoDistrib = [&doc](const QString& name) { return InfoDistrib(doc, name); };
    auto* routes = new TCheminements(&doc);
    // The order of this array must follow the numeric order of the kinds, because WorkView
    // computes the slot from the kind.
    TWorks* views[] = {sheet, board, general, routes};
    for (int i = 0; i < 4; ++i) {
        doc.FWorks[i] = views[i];
        views[i]->Panel1->setParent(panelDoc);
        // A child hidden explicitly stays hidden when its parent is shown, so no panel appears
        // before ShowWorkView asks for it.
        views[i]->Panel1->hide();
        layout->addWidget(views[i]->Panel1);
    }
    sheet->SpreadCircuits->hide();
    doc.UnifTab = board;
    // The callbacks read the window's state when they run, not now: the current distribution may
    // change later and ShowSelectedCircuit may still be empty at this point.
    board->OnInfoCurDistrib = [&doc] { InfoDistrib(doc, doc.FCurDistrib.FName); };
    board->OnUpdateLstStyles = [&doc] {
        if (doc.ShowSelectedCircuit)
            doc.ShowSelectedCircuit();
    };
    doc.Views.FlushDiagramImages = [board] { board->SaveImages(); };

    doc.Views.ShowWorkView = [&doc](TShowVision kind) { ShowWorkView(doc, kind); };
    // The grid a dialog period takes its block selection from.
    doc.Views.DialogGrid = [sheet, board, general](TShowVision view) -> TCustomFSpread8* {
        switch (view) {
        case TShowVision::tvTableur: return sheet->SpreadCircuits;
        case TShowVision::tvUnifTab: return board->UnifTabGrid;
        case TShowVision::tvUnifGen: return general->UnifGenGrid;
        default: return nullptr;
        }
    };
    doc.Views.FontGrid = [sheet, routes](TShowVision view) -> QWidget* {
        return view == TShowVision::tvChemins ? static_cast<QWidget*>(routes->SprListe)
                                              : static_cast<QWidget*>(sheet->SpreadCircuits);
    };
}

void FirstInitWorkViews(TMDIChild& doc)
{
    for (TShowVision kind : kViewKinds)
        if (TWorks* view = WorkView(doc, kind))
            view->FirstInit();
}

void ShowWorkView(TMDIChild& doc, TShowVision kind)
{
    TWorks* shown = WorkView(doc, kind);
    auto* frame = qobject_cast<TProjectWindow*>(doc.parent());
    TToolWindows* tools = frame ? frame->ToolWindows() : nullptr;
    for (TShowVision k : kViewKinds) {
        TWorks* view = WorkView(doc, k);
        if (!view || view == shown)
            continue;
        // isVisibleTo ignores whether the window itself is on screen, so the view being left is
        // deactivated even while the window is hidden.
        if (view->Panel1->isVisibleTo(view->Panel1->parentWidget())) {
            view->ActiveWork(false);
            // The route view left: the library and the results come back.
            if (k == TShowVision::tvChemins && tools)
                tools->RoutesViewShown(false);
        }
        view->Panel1->hide();
    }
    if (!shown)
        return;
    // Tested before the panel is shown below, so the tool windows are told only when the route
    // view appears, not when it is shown again.
    if (kind == TShowVision::tvChemins && tools && !shown->Panel1->isVisibleTo(shown->Panel1->parentWidget()))
        tools->RoutesViewShown(true);
    // CreateWorkViews hid this grid separately from its panel, so showing the panel alone would
    // leave it invisible.
    if (auto* sheet = qobject_cast<TSRapide*>(shown))
        sheet->SpreadCircuits->show();
    shown->Panel1->show();
    shown->ActiveWork(true);
}

void TMDIChild::BloqueMajGrilles(bool freeze)
{
    if (!Views.DialogGrid)
        return;
    // No count is kept here, so a call with true needs a matching call with false. The route view
    // is left out, as DialogGrid has no grid for it.
    for (TShowVision view : {TShowVision::tvTableur, TShowVision::tvUnifTab, TShowVision::tvUnifGen})
        if (TCustomFSpread8* grid = Views.DialogGrid(view))
            freeze ? grid->BeginUpdate() : grid->EndUpdate();
}

} // namespace fer
