#pragma once
// The cable-route view of a project window, in four pages: the routes grid
// SprListe where the sections are entered ("Liste"), the route network
// diagram ("Graphe"), the cross-sections grid SprCoupes ("Coupes") and the
// itineraries grid SprItineraires ("Itinéraires"). Its calculations are
// those of TRouteCalc; the rules of its routes grid are TRouteRows'.
#include "controls/works.h"
#include "studies/routes/route_calc.h"
#include "studies/routes/route_rows.h"

#include <QPoint>
#include <QStringList>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QMenu;
class QSlider;
class QTabWidget;
class QTimer;

namespace fer {

class TCustomFSpread8;

// The cells of rows held as tab-separated texts.
std::vector<QStringList> SplitTabRows(const QStringList& rows);

// The screen's resolution, and a size in pixels at 96 dots per inch scaled to `dpi`.
int ScreenDpi();
int DpiScaled(int size, int dpi);

// The ribbon tab the routes view gives way to when it is left: the home tab
// when the tab shown lies after the complement tab (by their places in the
// ribbon), else none (the low-voltage tab comes back).
QString RibbonTabOnLeaving(int activeIndex, int outilsIndex);

// Whether point `p` lies within about half of `width` pixels (2 at least)
// of the segment from `a` to `b`, and between its ends.
bool SegmentProche(const QPoint& p, const QPoint& a, const QPoint& b, int width);

class TRouteDiagramView;
class TRouteHeaderStyle;
class TTraceChem;

class TCheminements : public TWorks {
    Q_OBJECT
public:
    explicit TCheminements(TProjectDocument* owner);
    ~TCheminements() override;

    // The calculations and their state (the flags below are theirs).
    std::unique_ptr<TRouteCalc> Routes;
    std::unique_ptr<TRouteRows> Rows;
    bool& FRecalcArbre;
    bool& FRecalcTable;
    bool& FRecalcCoupes;
    bool& FRecalcItine;
    bool& InProgress;
    bool& StopCalc;
    // The page "Graphe": the route network diagram, which acts on the zoom
    // box of the window's tool bar.
    TRouteDiagramView* FSchema = nullptr;

    TCustomFSpread8* SprListe = nullptr;
    TCustomFSpread8* SprCoupes = nullptr;
    TCustomFSpread8* SprItineraires = nullptr;
    QTabWidget* PCChemins = nullptr;
    QWidget* TSListe = nullptr;
    QWidget* TSGraphe = nullptr;
    QWidget* TSCoupes = nullptr;
    QWidget* TSItineraires = nullptr;
    // The tool bar of the diagram page: zoom, and the projection and rotations of the 3-D views.
    QWidget* UChemToolBar = nullptr;
    QComboBox* BtnZoomChem = nullptr;
    QComboBox* BtnVueChem = nullptr;
    QWidget* ToolButton16 = nullptr;
    QWidget* ToolButton1 = nullptr;
    QWidget* PnlRotX = nullptr;
    QWidget* PnlRotY = nullptr;
    QWidget* PnlProj = nullptr;
    QSlider* BtnRotX = nullptr;
    QSlider* BtnRotY = nullptr;
    QSlider* BtnProj = nullptr;
    QMenu* PpMChemins = nullptr;
    QAction* ChemOptions = nullptr;
    QAction* ChemOptCalc = nullptr;
    QAction* ChemGestVues = nullptr;
    QAction* ChemInsert = nullptr;
    QAction* ChemCalcul = nullptr;
    QAction* ActItineraire = nullptr;
    QAction* ActCoupe = nullptr;
    QAction* ZoomPrcdent1 = nullptr;

    bool FApparenceListing = false;
    // The zoom box's extra last item, and the percentage before the last
    // zoom change (the diagram page's).
    bool& VuePerso;
    bool aColler = false;
    int EffectiveRows = 0;
    float& FZoomPrec;
    // The circuit whose itinerary the diagram highlights; the section whose
    // cross-section is shown ("Tenant, Aboutissant").
    QString ItineraireDe, CoupeDe;

    enum TPage { pgListe = 0, pgGraphe = 1, pgCoupes = 2, pgItineraires = 3 };

    void FirstInit() override;
    void ActiveWork(bool actif) override;
    void FocusWork() override;
    void AfterChangeCurTab(const TCurDist& value) override { FOldCurTab = value; }
    int32_t GetCurrentCir(int32_t, TRecCir&) override { return 0; }
    void EditCir() override {}
    int32_t DistributionAval() override { return 0; }
    bool HasPendingEdit() const override;
    bool CommitPendingEdit() override;
    intptr_t Message(uint32_t msg, intptr_t wParam, intptr_t lParam) override;

    // The diagram's page: the network drawn again from the project, its
    // scroll ranges from the drawing's limits.
    void InitSchema();
    void Panel2Resize();
    // The diagram of the "Graphe" page (its folio prints it as it stands).
    TTraceChem* Diagram();

    // The captions of the view's pages, in order; the page at `index` is shown
    // (an index out of range changes nothing).
    QStringList PageCaptions() const;
    void ShowPage(int index);

    // Esc stops a running route calculation; other keys do nothing here.
    void FormKeyDown(int key);

    bool RecalcPending() const { return FRecalcArbre || FRecalcTable || FRecalcCoupes || FRecalcItine; }
    // "Calculer": everything computed again, under a section of the calculation log.
    void ChemCalculExecute();
    bool ChemCalculEnabled() const;
    // "Insérer une ligne": an empty row at the active row.
    void ChemInsertExecute();
    bool ChemInsertEnabled() const;
    void ChemOptionsExecute();
    void ChemOptCalcExecute();
    // "Itinéraire", "Coupe": the choice dialogs, then the cross-section shown.
    void ActItineraireExecute();
    void ActCoupeExecute();
    // The cross-section of the route CoupeDe names, which is cleared after.
    void AfficheCoupe();
    // The cross-section dialog of route record `route` (the table calculated
    // first when out of date).
    void ShowCoupeOfRoute(int route);
    // The circuit `de` made the itinerary the diagram shows.
    void NouvelItineraire(const QString& de);
    // "Zoom précédent" of the diagram's menu: back to the zoom before the last change.
    void ZoomPrcdent1Click();

    void EnableChpsTrace() { EnableCurseurs(); }
    // Shows, places and enables the tool bar's controls for the page shown.
    void EnableCurseurs();
    // A moved track bar stored in the route display options, the diagram drawn again at the zoom shown.
    void BtnRotChange(QSlider* sender);
    void SpreadStyleChange(bool listing);
    void SetRowHeight(TCustomFSpread8& spread);
    void RafraichitListe();
    // Hides the routes grid's columns whose bits are set in the project (columns 1 to 17).
    void MasqueColonnes();
    bool FontHeaderChange(const QFont& font);
    bool FontCellChange(const QFont& font);
    void SprListePaste();
    void SprListeDel();
    // The main window's search commands in the routes grid (every row read first).
    void Rechercher();
    void RechercherEncore();
    QString FOldSearch;

    // The project's look of the routes grid (grid lines, row headers, row
    // colours) and the fonts of the three grids; the preferences dialog
    // calls it again after a change.
    void ApplyGridOptions();
    // The result grids shown from the calculation's rows.
    void ShowCoupes();
    void ShowItineraires();
    // Fits the result grids and the diagram to the window's size.
    void RedimensionneTout();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PCCheminsPageChanging(int from);
    void PCCheminsChange(int index);
    void TSCoupesResize();
    void TSItinerairesResize();
    void SetupRouteGrid();
    void ShowResultRows(TCustomFSpread8& grid, const QString& titles, const std::vector<QStringList>& rows);
    void ChoixTablette(int row);
    void StoreLastPage(int index);
    int FCurrentPage = 0;
    bool FChangingPage = false;
    bool FSettingCurTab = false;
    TRouteHeaderStyle* FHeaderStyle = nullptr;
    QTimer* FRedimensionne = nullptr;
};

} // namespace fer
