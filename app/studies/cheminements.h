#pragma once
// The cable-route view of a project window: the cross-sections grid
// SprCoupes and the routes grid SprItineraires (their rows are the window's
// FGridCoupes and FGridItineraires, kept in the project file), and the list of
// the project's cable routes SprListe.
#include "controls/works.h"

#include <QStringList>
#include <vector>

class QTabWidget;

namespace fer {

class TCustomFSpread8;

// The cells of rows held as tab-separated texts.
std::vector<QStringList> SplitTabRows(const QStringList& rows);
QStringList RouteListTitles();
// One row per cable route of `doc`, in list order: reference, first end, second end.
std::vector<QStringList> RouteListRows(TProjectDocument& doc);

class TCheminements : public TWorks {
    Q_OBJECT
public:
    explicit TCheminements(TProjectDocument* owner);

    TCustomFSpread8* SprCoupes = nullptr;
    TCustomFSpread8* SprItineraires = nullptr;
    TCustomFSpread8* SprListe = nullptr;
    // The pages of the view, one per grid.
    QTabWidget* PCChemins = nullptr;
    // What must be computed again before it is shown.
    bool FRecalcCoupes = true, FRecalcItine = true, FRecalcArbre = true, FRecalcTable = true;
    // A route calculation running, and the user's request that it stop (the
    // calculation reads it between its steps).
    bool InProgress = false;
    bool StopCalc = false;

    void FirstInit() override;
    void InitSchema() {}
    void Panel2Resize() {}

    void ActiveWork(bool actif) override;
    void FocusWork() override;
    void AfterChangeCurTab(const TCurDist& value) override { FOldCurTab = value; }
    int32_t GetCurrentCir(int32_t, TRecCir&) override { return 1; }
    void EditCir() override {}
    int32_t DistributionAval() override { return 0; }

    // The captions of the view's pages, in order; the page at `index` is shown
    // and its grid takes the focus (an index out of range changes nothing).
    QStringList PageCaptions() const;
    void ShowPage(int index);

    // A key pressed in the view, or passed on by the project window while the
    // view is shown: Esc asks a running route calculation to stop; any other
    // key does nothing here.
    void FormKeyDown(int key);

    // Something is waiting to be computed again (tree, table, cross-sections
    // or routes).
    bool RecalcPending() const { return FRecalcArbre || FRecalcTable || FRecalcCoupes || FRecalcItine; }
    // The route figures computed again from the project: the route list and
    // the stored grids shown afresh, nothing left pending.
    void CalculsChemins();
    // The view shown again after its settings changed (it has no section
    // cursors to place).
    void EnableCurseurs();

private:
    void Refresh();
};

} // namespace fer
