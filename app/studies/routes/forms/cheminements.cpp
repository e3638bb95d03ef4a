/*
 * Builds the cable-route window: a tool bar over four pages holding the routes list, the diagram,
 * the cross-sections and the itineraries. The list grid runs in virtual mode, so it asks Rows for
 * records and hands edits back to it, while Routes computes the two result tables from those same
 * records. A page is brought up to date when it is opened: leaving the list saves the row in hand
 * and drops incomplete ones, and entering a result page recomputes it if its recalculation flag is
 * set. FirstInit has to run before the window reacts to most events, since the handlers return
 * while m_initialised is false. ActiveWork then swaps the ribbon, the distribution tabs and the
 * editing bar each time the view comes or goes. Display choices such as angles, zoom and last page
 * are written to the project's options through its setters.
 */
#include "studies/routes/forms/cheminements.h"

#include "studies/routes/forms/route_diagram_view.h"

#include "controls/cell_search.h"
#include "controls/fspread8.h"
#include "controls/form_placement.h"
#include "controls/grid_rows.h"
#include "controls/liste_choix.h"
#include "document/project_document.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/modal_dialogs.h"
#include "services/main_window_services.h"
#include "studies/routes/list_chemins.h"
#include "studies/routes/forms/route_dialogs.h"
#include "studies/routes/forms/route_grid_headers.h"
#include "studies/routes/forms/route_view_services.h"

#include "controls/editor_utilities.h"
#include "controls/start_pictures.h"
#include "controls/theme_icon.h"
#include "helpers/busy_cursor.h"
#include "settings/calc_options_dialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTimer>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <cstring>

namespace fer {

using namespace platform::spread;

namespace {

// Tab-separated titles, split by ShowResultRows into one column each. The six titles here and the
// four below must agree with the widths that ShowCoupes and ShowItineraires pass to Padded.
const QString kCoupesTitles = QStringLiteral("N°\tTenant\tAboutissant\tLongueur\tNbre\tCircuits");
const QString kItinerairesTitles = QStringLiteral("Circuits\tItinéraires\tL Chemin\tProx");

// The grid fills its page through a layout without margins. Qt parentage gives both to the page,
// so nobody deletes them by hand.
TCustomFSpread8* AddGrid(QWidget* page, const QString& name)
{
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* grid = new TFSpread8(page);
    grid->setObjectName(name);
    layout->addWidget(grid);
    return grid;
}

QWidget* Separator(QWidget* parent, const QString& name)
{
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// A panel of the tool bar: its picture, and a 0-360 ° track bar that shows
// its position. At another resolution than 96 dots per inch the picture and
// the track bar's sizes follow the screen.
QWidget* AnglePanel(QWidget* parent, const QString& name, const QString& hint, const QString& imageName,
                    const QString& icon, const QString& sliderName, QSlider*& slider)
{
    const int dpi = ScreenDpi();
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    panel->setToolTip(hint);
    panel->setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(2, 0, 2, 0);
    auto* image = new QLabel(panel);
    image->setObjectName(imageName);
    // An icon the theme does not have gives a null image: it is then neither scaled nor set, and
    // the label stays empty.
    QImage bitmap = ThemeIcon(icon).pixmap(16, 16).toImage();
    if (!bitmap.isNull() && dpi != 96)
        ScaleBitmapDPI(bitmap, dpi, 1.0f);
    if (!bitmap.isNull())
        image->setPixmap(QPixmap::fromImage(bitmap));
    // The slider goes back through the reference parameter, into the window's own pointer, which
    // the constructor uses later to connect its release.
    slider = new QSlider(Qt::Horizontal, panel);
    slider->setObjectName(sliderName);
    slider->setRange(0, 360);
    // At 144 dots per inch the minimum is 120 × 144 / 96 = 180 pixels.
    slider->setMinimumWidth(DpiScaled(120, dpi));
    auto* value = new QLabel(QStringLiteral("0 °"), panel);
    value->setObjectName(sliderName + QStringLiteral("Label"));
    // A font sized in points reports a pixel size of -1, so the size is scaled in the unit the
    // font was given in. Setting the other unit would discard the original one.
    if (dpi != 96) {
        QFont f = value->font();
        if (f.pixelSize() > 0)
            f.setPixelSize(DpiScaled(f.pixelSize(), dpi));
        else
            f.setPointSizeF(f.pointSizeF() * dpi / 96.0);
        value->setFont(f);
    }
    QObject::connect(slider, &QSlider::valueChanged, value,
                     [value](int v) { value->setText(QStringLiteral("%1 °").arg(v)); });
    layout->addWidget(image);
    layout->addWidget(slider);
    layout->addWidget(value);
    return panel;
}

// Rows padded to `cols` cells.
std::vector<QStringList> Padded(std::vector<QStringList> rows, int cols)
{
    // Short rows get empty cells at their end, longer ones are left as they are. A row "4, A, B"
    // asked for 6 columns gets three empty cells.
    for (QStringList& r : rows)
        while (r.size() < cols)
            r << QString();
    return rows;
}

} // namespace

// Falls back to 96, the reference resolution at which nothing is scaled, when there is no primary
// screen.
int ScreenDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? int(std::lround(screen->logicalDotsPerInch())) : 96;
}

// Sizes are given at 96 dots per inch: 16 becomes 20 on a screen at 120.
int DpiScaled(int size, int dpi) { return MulDiv(size, dpi, 96); }

// Names the tab to activate when the routes are left, or nothing when the main window should
// choose. With "Outils" at index 5, an active tab at 7 gives "dxRibbonAccueil", one at 3 gives an
// empty string. An index of -1, a tab that was not found, also gives an empty string.
QString RibbonTabOnLeaving(int activeIndex, int outilsIndex)
{
    return activeIndex >= 0 && outilsIndex >= 0 && activeIndex > outilsIndex ? QStringLiteral("dxRibbonAccueil")
                                                                             : QString();
}

// Empty cells are kept, so a value stays in its column: "3", tab, tab, "12" gives three cells, the
// middle one empty.
std::vector<QStringList> SplitTabRows(const QStringList& rows)
{
    std::vector<QStringList> out;
    out.reserve(size_t(rows.size()));
    for (const QString& row : rows)
        out.push_back(row.split(QLatin1Char('\t')));
    return out;
}

// Tells whether p lies close enough to the segment a-b, drawn `width` pixels wide, to count as a
// hit on it. It first measures the distance to the infinite line, then checks that p is between
// the two ends.
bool SegmentProche(const QPoint& p, const QPoint& a, const QPoint& b, int width)
{
    // The tolerance is half the width, or 2 for widths up to 2.
    const int k = width > 2 ? width / 2 : 2;
    // The cross product equals the distance to the line times the segment's length, which avoids a
    // division and a square root. It is taken in 64 bits because products of large coordinates
    // could overflow an int.
    const int64_t c = int64_t(p.x() - a.x()) * (a.y() - b.y()) - int64_t(p.y() - a.y()) * (a.x() - b.x());
    // The length is replaced by |dx| + |dy|, so the tolerance widens on slanted segments, by up to
    // √2 at 45°. For a = (0, 0), b = (100, 0) and width 8, k is 4: p = (50, 3) gives 300 < 400 and
    // passes, p = (50, 4) gives 400 and fails. A segment of zero length compares 0 with 0 and is
    // never hit.
    if (std::llabs(c) >= int64_t(k) * (std::abs(a.y() - b.y()) + std::abs(a.x() - b.x())))
        return false;
    const auto between = [](int v, int e1, int e2) { return v >= std::min(e1, e2) && v <= std::max(e1, e2); };
    // On a horizontal segment only x is checked: y may differ by the tolerance and would fail an
    // exact range test.
    if (a.y() == b.y())
        return between(p.x(), a.x(), b.x());
    // A vertical segment likewise skips x. A slanted one needs p inside the rectangle of its two
    // ends.
    return (a.x() == b.x() || between(p.x(), a.x(), b.x())) && between(p.y(), a.y(), b.y());
}

// Builds the whole window and wires its callbacks, without loading project data, which is
// FirstInit's work. Members are initialised in their declaration order, not in the order of this
// list: Rows and the calculation flags read Routes, and VuePerso and FZoomPrec read FSchema, so
// Routes and FSchema have to be declared before them.
TCheminements::TCheminements(TProjectDocument* owner)
    : TWorks(owner), Routes(std::make_unique<TRouteCalc>(*owner)), Rows(std::make_unique<TRouteRows>(*Routes)),
      FRecalcArbre(Routes->FRecalcArbre), FRecalcTable(Routes->FRecalcTable), FRecalcCoupes(Routes->FRecalcCoupes),
      FRecalcItine(Routes->FRecalcItine), InProgress(Routes->InProgress), StopCalc(Routes->StopCalc),
      FSchema(new TRouteDiagramView(Panel1)), VuePerso(FSchema->VuePersoField()),
      FZoomPrec(FSchema->ZoomPrecField())
{
    auto* layout = new QVBoxLayout(Panel1);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    UChemToolBar = new QWidget(Panel1);
    UChemToolBar->setObjectName(QStringLiteral("UChemToolBar"));
    UChemToolBar->setToolTip(QStringLiteral("Cheminements"));
    auto* bar = new QHBoxLayout(UChemToolBar);
    bar->setContentsMargins(2, 2, 2, 2);
    BtnVueChem = new QComboBox(UChemToolBar);
    BtnVueChem->setObjectName(QStringLiteral("BtnVueChem"));
    BtnVueChem->hide();
    ToolButton16 = Separator(UChemToolBar, QStringLiteral("ToolButton16"));
    PnlRotX = AnglePanel(UChemToolBar, QStringLiteral("PnlRotX"), QStringLiteral("Rotation horizontale"),
                         QStringLiteral("Image2"), QStringLiteral("object-rotate-right"), QStringLiteral("BtnRotX"),
                         BtnRotX);
    PnlRotY = AnglePanel(UChemToolBar, QStringLiteral("PnlRotY"), QStringLiteral("Rotation verticale"),
                         QStringLiteral("Image3"), QStringLiteral("object-flip-vertical"), QStringLiteral("BtnRotY"),
                         BtnRotY);
    ToolButton1 = Separator(UChemToolBar, QStringLiteral("ToolButton1"));
    PnlProj = AnglePanel(UChemToolBar, QStringLiteral("PnlProj"), QStringLiteral("Projection"),
                         QStringLiteral("Image1"), QStringLiteral("object-rotate-left"), QStringLiteral("BtnProj"),
                         BtnProj);
    // This list, not the order of creation, sets the order on the bar: the projection panel comes
    // before the two rotations.
    for (QWidget* w : {static_cast<QWidget*>(BtnVueChem), ToolButton16, PnlProj, PnlRotX, PnlRotY, ToolButton1})
        bar->addWidget(w);
    bar->addStretch();
    // The diagram's zoom box, first on the tool bar: what is typed or chosen
    // there, and every zoom of the diagram, go through the diagram page.
    FSchema->PlaceZoomBox(*bar, 0);
    // The box comes from the diagram page. The window keeps the pointer to size the tool bar, to
    // enable the box and to read the zoom shown after a rotation.
    BtnZoomChem = FSchema->BtnZoomChem;
    layout->addWidget(UChemToolBar);
    // Connected to the release and not to each change of value, so a drag stores the options and
    // prepares the diagram once, at its end.
    for (QSlider* s : {BtnRotX, BtnRotY, BtnProj})
        connect(s, &QSlider::sliderReleased, this, [this, s] { BtnRotChange(s); });

    PCChemins = new QTabWidget(Panel1);
    PCChemins->setObjectName(QStringLiteral("PCChemins"));
    layout->addWidget(PCChemins, 1);
    const auto page = [this](const QString& name, const QString& caption) {
        auto* w = new QWidget(PCChemins);
        w->setObjectName(name);
        PCChemins->addTab(w, caption);
        return w;
    };
    // The order of these four calls gives the tab indexes. They are compared with pgListe,
    // pgGraphe, pgCoupes and pgItineraires and stored as the last page used, so a page inserted or
    // moved here changes what those indexes mean.
    TSListe = page(QStringLiteral("TSListe"), QStringLiteral("Liste"));
    TSGraphe = page(QStringLiteral("TSGraphe"), QStringLiteral("Graphe"));
    TSCoupes = page(QStringLiteral("TSCoupes"), QStringLiteral("Coupes"));
    TSItineraires = page(QStringLiteral("TSItineraires"), QStringLiteral("Itinéraires"));
    SprListe = AddGrid(TSListe, QStringLiteral("SprListe"));
    SprCoupes = AddGrid(TSCoupes, QStringLiteral("SprCoupes"));
    SprItineraires = AddGrid(TSItineraires, QStringLiteral("SprItineraires"));
    {
        auto* graphLayout = new QVBoxLayout(TSGraphe);
        graphLayout->setContentsMargins(0, 0, 0, 0);
        // The route network diagram.
        FSchema->setObjectName(QStringLiteral("PageSchema"));
        // FSchema was created on Panel1 before this page existed. Adding it to the layout makes
        // the page its parent.
        graphLayout->addWidget(FSchema);
    }

    // The commands of the window, in the routes grid's menu and the diagram's.
    const auto action = [this](const QString& name, const QString& caption, void (TCheminements::*run)()) {
        // Ties a method of the window to a named action. The window is the parent of the action
        // and the context of its connection, so both end with it.
        auto* a = new QAction(caption, this);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, [this, run] { (this->*run)(); });
        addAction(a);
        return a;
    };
    ChemOptions = action(QStringLiteral("ChemOptions"), QStringLiteral("Options de saisie"),
                         &TCheminements::ChemOptionsExecute);
    ChemOptCalc = action(QStringLiteral("ChemOptCalc"), QStringLiteral("Options de calcul des cheminements"),
                         &TCheminements::ChemOptCalcExecute);
    ChemGestVues = new QAction(QStringLiteral("Gestion des vues"), this);
    ChemGestVues->setObjectName(QStringLiteral("ChemGestVues"));
    ChemGestVues->setVisible(false);
    ChemInsert = action(QStringLiteral("ChemInsert"), QStringLiteral("Insérer une ligne"),
                        &TCheminements::ChemInsertExecute);
    ChemCalcul = action(QStringLiteral("ChemCalcul"), QStringLiteral("Calculer"), &TCheminements::ChemCalculExecute);
    ActItineraire = action(QStringLiteral("ActItineraire"), QStringLiteral("Itinéraire"),
                           &TCheminements::ActItineraireExecute);
    ActCoupe = action(QStringLiteral("ActCoupe"), QStringLiteral("Coupe"), &TCheminements::ActCoupeExecute);
    ZoomPrcdent1 = action(QStringLiteral("ZoomPrcdent1"), QStringLiteral("Zoom précédent"),
                          &TCheminements::ZoomPrcdent1Click);
    PpMChemins = new QMenu(this);
    PpMChemins->setObjectName(QStringLiteral("PpMChemins"));
    // The main window's editing commands first, when there is a main window.
    if (TMainWindowServices* main = MainWindowServices()) {
        for (const char* name : {"ActEditUndo", "ActEditCut", "ActEditCopy", "ActEditPaste", "ActEditSheetFind"})
            if (QAction* a = main->Command(QString::fromLatin1(name)))
                PpMChemins->addAction(a);
        PpMChemins->addSeparator();
    }
    PpMChemins->addAction(ChemOptions);
    PpMChemins->addAction(ChemOptCalc);
    PpMChemins->addSeparator();
    PpMChemins->addAction(ChemInsert);
    PpMChemins->addSeparator();
    PpMChemins->addAction(ChemCalcul);
    // The row count and the project's write lock can change between two openings, so the two
    // states are worked out each time the menu opens.
    connect(PpMChemins, &QMenu::aboutToShow, this, [this] {
        ChemCalcul->setEnabled(ChemCalculEnabled());
        ChemInsert->setEnabled(ChemInsertEnabled());
    });
    TSGraphe->setContextMenuPolicy(Qt::ActionsContextMenu);
    TSGraphe->addActions({ChemOptions, ChemGestVues, ActItineraire, ActCoupe, ZoomPrcdent1, ChemCalcul});

    // Connected after the pages are added: adding the first tab changes the current index, and
    // would otherwise run these handlers on a window still being built.
    connect(PCChemins, &QTabWidget::currentChanged, this, [this](int index) {
        if (FChangingPage)
            return;
        // Qt sends this signal once the switch is done, so the page being left is known only from
        // FCurrentPage. It must be used before the next line overwrites it.
        PCCheminsPageChanging(FCurrentPage);
        FCurrentPage = index;
        // On the diagram page this may compute the route tree after its own InitSchema, hence the
        // further InitSchema below, which draws from the finished tree.
        PCCheminsChange(index);
        // The diagram drawn from the routes as they stand when its page shows.
        if (PCChemins->widget(index) == TSGraphe)
            InitSchema();
    });

    // A double click on a segment of the diagram, or a route chosen in "Coupe".
    FSchema->OnCoupe = [window = QPointer<TCheminements>(this)](int route, const QString&) {
        if (window)
            window->ShowCoupeOfRoute(route);
    };
    Routes->OnRefreshList = [this] { RafraichitListe(); };
    // Lets the window handle events during a long calculation, which is how Escape reaches
    // FormKeyDown. Socket events wait until later. Commands can arrive in the same way, so
    // ChemCalculExecute refuses to start while InProgress is set.
    Routes->OnProcessEvents = [] { QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers); };
    // The calculation's questions and warnings in the window's message boxes.
    Routes->Ask = [](const QString& question) {
        // Only an explicit Yes lets the calculation go on; closing the box counts as No.
        return MessageDlgEx(question, mtConfirmation, mbYes | mbNo, 0) == mrYes;
    };
    Routes->Warn = [](const QString& text) { MessageDlgEx(text, mtWarning, mbOK, 0); };
    if (FCurAffaire)
        FCurAffaire->Chemins().OnRenamed = [view = QPointer<TCheminements>(this)] {
            // This callback is stored in the project, which may outlive the window. The QPointer
            // turns null when the window is destroyed, and the call then does nothing.
            if (view)
                view->RafraichitListe();
        };
    SetupRouteGrid();
    // Both result grids show computed rows, so a paste is declared handled and refused.
    SprCoupes->OnPaste = [](TCustomFSpread8*, int32_t, int32_t, int32_t, int32_t, bool& handled) {
        handled = true;
        return false;
    };
    SprItineraires->OnPaste = SprCoupes->OnPaste;
    SprCoupes->OnColWidthChange = [this](TCustomFSpread8*, int32_t c1, int32_t c2) {
        // True for a range of columns that includes column 6, the circuits, whose text decides the
        // row height: 4 to 6 refits the rows, 1 to 5 does not.
        if (c1 <= 6 && c2 > 5)
            SetRowHeight(*SprCoupes);
    };
    SprItineraires->OnColWidthChange = [this](TCustomFSpread8*, int32_t c1, int32_t c2) {
        if (c1 == 2 && c2 > 1)
            SetRowHeight(*SprItineraires);
    };
    // The routes grid draws its own header cells, the active row and column highlighted.
    if (SprListe->View()) {
        // The style asks for the active cell at each painting instead of keeping a copy. It gets
        // (0, 0) once the grid is gone.
        const auto active = [grid = QPointer<TCustomFSpread8>(SprListe)]() -> std::pair<int, int> {
            return grid ? std::pair<int, int>(grid->ActiveCol(), grid->ActiveRow()) : std::pair<int, int>(0, 0);
        };
        FHeaderStyle = new TRouteHeaderStyle(active);
        // QWidget::setStyle does not take ownership, so the window is made the owner of the style
        // its two headers share.
        FHeaderStyle->setParent(this);
        SprListe->View()->horizontalHeader()->setStyle(FHeaderStyle);
        SprListe->View()->verticalHeader()->setStyle(FHeaderStyle);
        // The highlight depends on the active cell, and moving that cell does not by itself
        // repaint the headers.
        SprListe->OnEnterCell = [](TCustomFSpread8* grid, int32_t, int32_t) {
            if (grid->View()) {
                grid->View()->horizontalHeader()->viewport()->update();
                grid->View()->verticalHeader()->viewport()->update();
            }
        };
    }
    // The window's pages fit their grids and the diagram once the user ends
    // resizing it (the resizes come in a burst while the frame is dragged).
    FRedimensionne = new QTimer(this);
    // Each resize starts the timer again, so the fitting runs once, 200 ms after the last one.
    FRedimensionne->setSingleShot(true);
    FRedimensionne->setInterval(200);
    connect(FRedimensionne, &QTimer::timeout, this, [this] { RedimensionneTout(); });
    Panel1->installEventFilter(this);
}

// Only watches: the event still goes on to the base class. Resizes that come before the window is
// initialised start no timer.
bool TCheminements::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Panel1 && event->type() == QEvent::Resize && m_initialised)
        FRedimensionne->start();
    return TWorks::eventFilter(watched, event);
}

// The first two return at once unless their page is the current one, so a hidden grid is not
// measured; it is fitted when its page opens. The diagram is told in each case.
void TCheminements::RedimensionneTout()
{
    TSCoupesResize();
    TSItinerairesResize();
    Panel2Resize();
}

// The project window may be gone before its views: nothing of it is touched here.
TCheminements::~TCheminements() = default;

// Connects the routes grid to Rows. In virtual mode the grid holds only part of the rows: it asks
// OnVReadData for batches and reports saved, inserted and deleted rows through the callbacks
// below. Rows stays the reference, and EffectiveRows is set again from it after each change.
void TCheminements::SetupRouteGrid()
{
    TCustomFSpread8& g = *SprListe;
    DefineRouteColumns(g);
    g.SetMaxRows(kRouteGridRows);
    g.SetVirtualMode(true);
    g.SetVirtualRows(4);
    g.SetVirtualMaxRows(kRouteGridRows);
    g.SetAutoClipboard(false);
    g.SetProtect(true);
    g.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&g, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PpMChemins->popup(SprListe->mapToGlobal(at)); });
    g.OnGetMaxEditRows = [this](TCustomFSpread8*) { return Rows->Count(); };
    g.OnVReadData = [this](TCustomFSpread8* grid, TSS_VQueryData* q) {
        // RowsLoaded has to be the number of rows really transferred, so it is counted and not
        // deduced from the request.
        int32_t loaded = 0;
        if (q->Row <= grid->MaxRows())
            for (int32_t r = q->Row; r < q->Row + q->RowsNeeded && r <= Rows->Count(); ++r) {
                TRecChem rec;
                if (!Rows->ReadRow(r, rec))
                    break; // a row that does not read ends the batch
                grid->TransferRows(r, &rec.ChemData, 2);
                ++loaded;
            }
        q->RowsLoaded = loaded;
        // -1 stands for true: the request reaches past the last route. With 10 routes, 3 rows from
        // row 8 give 11 > 10 and so the bottom, 3 rows from row 7 give 10 and do not.
        q->AtBottom = q->Row + q->RowsNeeded > Rows->Count() ? -1 : 0;
        return true;
    };
    g.OnVSaveData = [this](TCustomFSpread8*, int32_t row, const void* data, uint16_t len) {
        EnableChpsTrace();
        bool refresh = false;
        // aColler tells Rows that the save belongs to a paste; SprListePaste sets it around the
        // whole operation.
        const bool saved = Rows->SaveRow(row, data, len, aColler, &refresh);
        EffectiveRows = Rows->Count();
        // The refresh is queued because the grid is still inside its own save here. It runs once
        // control returns to the event loop, and is dropped if the window has been destroyed by
        // then.
        if (refresh)
            QMetaObject::invokeMethod(this, [this] { RafraichitListe(); }, Qt::QueuedConnection);
        return saved;
    };
    g.OnVInsData = [this](TCustomFSpread8*, int32_t row) {
        const bool done = Rows->InsertRow(row);
        EffectiveRows = Rows->Count();
        return done;
    };
    g.OnVDelData = [this](TCustomFSpread8*, int32_t row) {
        Rows->DeleteRow(row);
        EffectiveRows = Rows->Count();
        return true;
    };
    g.OnDel = [this](TCustomFSpread8*, int32_t, int32_t, int32_t, int32_t, bool& handled) {
        // The grid's own clearing of cells is replaced by the deletion of whole routes.
        handled = true;
        SprListeDel();
        return true;
    };
    g.OnCut = [this](TCustomFSpread8* grid, int32_t, int32_t, int32_t, int32_t, bool& handled) {
        handled = true;
        // A locked project refuses the cut before the clipboard is touched, and a copy that fails
        // leaves the routes in place: rows are deleted only once they are on the clipboard.
        if (Rows->ReadOnly())
            return false;
        if (!grid->Copy())
            return false;
        SprListeDel();
        return true;
    };
    g.OnPaste = [this](TCustomFSpread8*, int32_t, int32_t, int32_t, int32_t, bool& handled) {
        handled = true;
        SprListePaste();
        return true;
    };
    g.OnDefaultRow = [this](TCustomFSpread8* grid, int32_t row, TByteSet& flags, void*& data, int32_t size,
                            bool& changed) {
        // The record is written through a raw pointer, so a missing buffer, or one shorter than a
        // route row, is left alone.
        if (!data || size_t(size) < kRouteRowBytes)
            return;
        auto* d = static_cast<TChemData*>(data);
        if (flags.test(rcTenant)) {
            // A new route starts from the Tenant of the row above, and the first one from "0". The
            // fields below are set only where the grid flags them as wanting a default.
            d->Tenant.setText(row == 1 ? QStringLiteral("0") : grid->GetData(rcTenant, row - 1));
            flags.reset(rcTenant);
        }
        ++EffectiveRows;
        if (flags.test(rcDeltaX))
            d->DeltaX = 0;
        if (flags.test(rcDeltaY))
            d->DeltaY = 0;
        if (flags.test(rcDeltaZ))
            d->DeltaZ = 0;
        if (flags.test(rcAfficheRep))
            d->AfficheRep = true;
        changed = true;
    };
    g.OnExitCell = [this](TCustomFSpread8* grid, int32_t col, int32_t row) {
        // The row just after the last route is the one being typed and is not in Rows yet. It is
        // saved first, so that the checks below find it there.
        if (row == Rows->Count() + 1)
            grid->DoSaveData();
        // Leaving an unchanged cell needs no check, except in the rcForce column, which is checked
        // each time.
        if (col != rcForce && !grid->ModifLocale())
            return;
        std::vector<uint8_t> buffer(kRouteRowBytes + 64, 0);
        // The first call, without a buffer, returns the size of the row; the second copies the
        // row. If the size is 0 or does not fit, the buffer stays zeroed.
        const uint16_t size = grid->TransferRows(row, nullptr, 0);
        if (size > 0 && size <= buffer.size())
            grid->TransferRows(row, buffer.data(), 1);
        // Rows checks the cell and returns the text to show, empty when there is nothing to say.
        // The length passed is capped at a route row, whatever the grid reported.
        const QString message =
            Rows->ExitCell(col, row, grid->GetData(col, row), buffer.data(), std::min<size_t>(size, kRouteRowBytes));
        EnableChpsTrace();
        if (!message.isEmpty())
            MessageDlgEx(message, mtWarning, mbOK, 0);
    };
    g.OnDblClick = [this](TCustomFSpread8*, int32_t col, int32_t row) {
        // Row 0 and below are headers, where a double click offers no choice.
        if (col == rcType && row >= 1)
            ChoixTablette(row);
    };
    g.OnVScrollTip = [this](TCustomFSpread8*, int32_t row, QString& caption) {
        caption = Rows->ScrollTip(row);
        return !caption.isEmpty();
    };
    // Leaving a row writes it, so a pending edit does not follow the user to another row.
    g.OnLeaveRow = [](TCustomFSpread8* grid, int32_t, bool, bool, bool, int32_t, bool, bool&) { grid->DoSaveData(); };
}

// Offers the cable trays for the route of `row` and writes the chosen name into it as if it had
// been typed.
void TCheminements::ChoixTablette(int row)
{
    int selected = -1;
    const QString list = Rows->TrayChoiceList(SprListe->GetData(rcType, row), &selected);
    // The list index starts at 0 and the dialog's number at 1, so the -1 of "none selected"
    // becomes 0. On return the number is checked against NbTbl before it indexes Tbl with num - 1.
    int num = selected + 1;
    if (!list.isEmpty() &&
        ExecListeChoix(FCurAffaire, 10, num, nullptr, nullptr, nullptr, 0, 0, list,
                       QStringLiteral("Tablette\tLargeur\tHauteur\tCharge"), QString()) &&
        num >= 1 && num <= Routes->NbTbl()) {
        SprListe->SetData(rcType, row, Routes->Tbl[size_t(num - 1)].Name.left(25));
        SprListe->SetData(rcForce, row, QStringLiteral("1"));
        // The cells were filled by code, so the row is marked for saving here and then saved at
        // once, which passes it to Rows.
        SprListe->SetRowToSave(row);
        SprListe->DoSaveData();
    }
    // Done after a cancelled choice too, so the user is back on the cell that was double-clicked.
    SprListe->SetActiveCell({rcType, row});
}

// Loads the project's state into the window once it is built. Without a project it stops after
// showing the empty result grids with their titles.
void TCheminements::FirstInit()
{
    // The mark comes first because RafraichitListe, called at the end, does nothing on a window
    // that is not initialised.
    MarkInitialised();
    TCustomFSpread8& g = *SprListe;
    (void)g;
    ShowResultRows(*SprCoupes, kCoupesTitles, {});
    ShowResultRows(*SprItineraires, kItinerairesTitles, {});
    // The arrow over the cells of the three grids.
    for (TCustomFSpread8* grid : {SprListe, SprCoupes, SprItineraires})
        grid->SetCursor(platform::spread::SS_CURSORTYPE_DEFAULT, platform::spread::SS_CURSOR_ARROW);
    if (!FCurAffaire)
        return;
    // The tool bar at the screen's resolution, its buttons as tall as the zoom box.
    const int dpi = ScreenDpi();
    // With a zoom box 22 pixels tall at 120 dots per inch: (22 + 2) × 120 / 96 = 30.
    if (UChemToolBar->layout())
        UChemToolBar->setMinimumHeight(DpiScaled(BtnZoomChem->sizeHint().height() + 2, dpi));
    ApplyGridOptions();
    // The stored number is clamped to the columns that exist, as the options may hold any value.
    SprListe->SetColsFrozen(std::clamp(FCurAffaire->FOptGen.OptGrids.ColFigeeCh, 0, int32_t(kRouteColumns)));
    Routes->ChargeFicTbl();
    // The tables kept with the project, else beside its working copy.
    FRecalcCoupes = FCurAffaire->FRecalcCoupes;
    FRecalcItine = FCurAffaire->FRecalcItine;
    // The project's own table wins and keeps the flag copied above. The file is read only when the
    // project has none, and reading it clears the flag, so the page shows that table without
    // computing it again.
    if (!FCurAffaire->FGridCoupes.isEmpty())
        Routes->Coupes = SplitTabRows(FCurAffaire->FGridCoupes);
    else if (Routes->LitFichierChem(Routes->Coupes, fcCoupes))
        FRecalcCoupes = false;
    Routes->Itineraires = SplitTabRows(FCurAffaire->FGridItineraires);
    ShowCoupes();
    ShowItineraires();
    // The project's zoom is the starting point of "Zoom précédent".
    FZoomPrec = FCurAffaire->FOptCalc.OptChemin.FactZoom;
    RafraichitListe();
}

void TCheminements::ApplyGridOptions()
{
    if (!FCurAffaire)
        return;
    const TOptGrids& grids = FCurAffaire->FOptGen.OptGrids;
    SpreadStyleChange(grids.GridAppearenceCh != 0);
    SprListe->SetBool(9, grids.ShowGridCh != 0);
    // A height of 0 or an empty face name means that no font was chosen; the grid then keeps the
    // one it has.
    SprListe->SetBool(4, grids.ShowRowsHeaderCh != 0);
    // The grids' fonts of the project (stored at 96 dots per inch).
    if (grids.GridHeaderFontCh.lfHeight != 0 && !grids.GridHeaderFontCh.lfFaceName.text().isEmpty())
        FontHeaderChange(FontOfLogFont(grids.GridHeaderFontCh, 96));
    if (grids.GridCirFontCh.lfHeight != 0 && !grids.GridCirFontCh.lfFaceName.text().isEmpty())
        FontCellChange(FontOfLogFont(grids.GridCirFontCh, 96));
}

// The titles fix the number of columns and the rows are shown in the order given. A later sort by
// the user reorders the grid only, not the table held by Routes.
void TCheminements::ShowResultRows(TCustomFSpread8& grid, const QString& titles, const std::vector<QStringList>& rows)
{
    ShowGridRows(grid, titles.split(QLatin1Char('\t')), rows);
    // A click on a column header sorts the rows on it (the rows just shown are unsorted).
    platform::spread::SSSetUserColAction(grid.Handle(), platform::spread::SS_USERCOLACTION_SORT);
}

void TCheminements::ShowCoupes() { ShowResultRows(*SprCoupes, kCoupesTitles, Padded(Routes->Coupes, 6)); }

void TCheminements::ShowItineraires()
{
    ShowResultRows(*SprItineraires, kItinerairesTitles, Padded(Routes->Itineraires, 4));
}

// Called with true when the routes become the view shown and with false when they give way. The
// panel follows in both cases, even without a project; the rest needs an initialised window.
void TCheminements::ActiveWork(bool actif)
{
    Panel1->setVisible(actif);
    if (!FCurAffaire || !m_initialised)
        return;
    const BusyCursorScope busy;
    SprListe->BeginUpdate();
    // Painting is suspended until this object is destroyed, so the early return below and any
    // exception still resume it.
    struct TRedraw {
        TCustomFSpread8& grid;
        ~TRedraw() { grid.EndUpdate(); }
    } redraw{*SprListe};
    TMainWindowServices* main = MainWindowServices();
    if (!actif) {
        // The ribbon goes back to a tab of the other views; the tool windows
        // come back with the view that takes over (the project window's switch).
        if (main) {
            const TRouteViewServices& s = RouteViewServices();
            // A service the application has not provided gives -1, which RibbonTabOnLeaving
            // answers with an empty name; the main window then picks the tab.
            const auto index = [&s](const QString& tab) { return s.RibbonTabIndex ? s.RibbonTabIndex(tab) : -1; };
            const QString tab = RibbonTabOnLeaving(index(s.ActiveRibbonTab ? s.ActiveRibbonTab() : QString()),
                                                   index(QStringLiteral("dxRibbonOutils")));
            tab.isEmpty() ? main->ActivedxRibbonLV() : main->ActivateRibbonTab(tab);
        }
        if (RouteViewServices().SetEditingBarVisible)
            RouteViewServices().SetEditingBarVisible(*FCurAffaire, true);
        // Without a main window the tabs are shown; with one, its own setting decides.
        if (FCurAffaire->Views.SetDistribTabsVisible)
            FCurAffaire->Views.SetDistribTabsVisible(!main || main->OngletsDistributionVisible());
        return;
    }
    // The routes' own ribbon tab and font lists; the distribution tabs and
    // the editing bar give way to the routes.
    if (main) {
        main->SetRibbonTabVisible(QStringLiteral("dxRibbonChemins"), true);
        main->ActivateRibbonTab(QStringLiteral("dxRibbonChemins"));
        main->UpdateFontCombos(SprListe);
    }
    if (FCurAffaire->Views.SetDistribTabsVisible)
        FCurAffaire->Views.SetDistribTabsVisible(false);
    if (RouteViewServices().SetEditingBarVisible)
        RouteViewServices().SetEditingBarVisible(*FCurAffaire, false);
    // Options are changed on a copy and handed to SetOptCalc, so the project learns of the change.
    // A zoom of 0 counts as unset and becomes 100 %.
    TOptCalcul opt = FCurAffaire->FOptCalc;
    if (opt.OptChemin.FactZoom == 0) {
        opt.OptChemin.FactZoom = 100;
        FCurAffaire->SetOptCalc(opt);
    }
    FSchema->ShowPercentage(FCurAffaire->FOptCalc.OptChemin.FactZoom);
    const TOptChem& o = FCurAffaire->FOptCalc.OptChemin;
    for (const auto& [slider, value] :
         {std::pair{BtnRotX, int(o.yRotate3d)}, std::pair{BtnRotY, int(o.zRotate3d)}, std::pair{BtnProj, int(o.zProjection)}}) {
        const QSignalBlocker quiet(slider);
        slider->setValue(value);
    }
    // An empty cross-section grid gets another attempt from the file.
    if (SprCoupes->MaxEditRows() == 0 && Routes->LitFichierChem(Routes->Coupes, fcCoupes))
        ShowCoupes();
    // The views that follow the current distribution are refreshed.
    if (!FSettingCurTab) {
        // Setting the current distribution to itself makes its followers refresh. They may
        // activate this view again, and the flag stops that second pass from starting a third.
        FSettingCurTab = true;
        const TCurDist current = FCurAffaire->CurTabIdx();
        try {
            FCurAffaire->SetCurTabIdx(current);
        } catch (...) {
            // The flag is lowered before the exception goes on; left up, it would block this
            // refresh for the rest of the window's life.
            FSettingCurTab = false;
            throw;
        }
        FSettingCurTab = false;
    }
    const auto& progressShown = RouteViewServices().ProgressBarShown;
    // The status text is cleared, except when another project window is active and a progress bar
    // is showing, whose message would be lost.
    if (main && (main->ActiveChild() == FCurAffaire || !(progressShown && progressShown())))
        main->ShowStatusMessage(QString());
    // Without routes the other pages have nothing to show, so the list opens whatever page was
    // used last.
    const int page = Rows->Count() == 0 ? int(pgListe) : int(FCurAffaire->FOptGen.OptLastUse.LastCurOngletChem);
    ShowPage(page);
    EnableChpsTrace();
    if (PCChemins->currentIndex() == pgListe)
        MasqueColonnes();
    // Rows the grid does not show yet are read again from the routes.
    const int count = Rows->Count();
    if (count > 0 && (SprListe->GetData(1, 1).isEmpty() || SprListe->GetData(1, count).isEmpty()))
        RafraichitListe();
}

void TCheminements::FocusWork() { FocusGrid(SprListe); }

// True while a cell is being edited, or when a changed row waits to be written.
bool TCheminements::HasPendingEdit() const
{
    return m_initialised && SprListe && (SprListe->IsEditing() || SprListe->RowToSave() != 0);
}

bool TCheminements::CommitPendingEdit()
{
    if (SprListe && SprListe->RowToSave() != 0)
        SprListe->DoSaveData();
    return true;
}

intptr_t TCheminements::Message(uint32_t msg, intptr_t wParam, intptr_t lParam)
{
    if (msg == 1343) {
        RafraichitListe();
        return 1;
    }
    return TWorks::Message(msg, wParam, lParam);
}

QStringList TCheminements::PageCaptions() const
{
    QStringList captions;
    for (int i = 0; i < PCChemins->count(); ++i)
        captions << PCChemins->tabText(i);
    return captions;
}

// Opens a page by index and gives the focus to its grid, if it has one. An index out of range, as
// a stored page could be, is ignored.
void TCheminements::ShowPage(int index)
{
    if (index < 0 || index >= PCChemins->count())
        return;
    // Qt sends no currentChanged for the page already shown, so its handler is called directly;
    // otherwise the page would not be brought up to date.
    if (PCChemins->currentIndex() == index) {
        PCCheminsChange(index);
    } else {
        PCChemins->setCurrentIndex(index);
    }
    if (auto* grid = PCChemins->widget(index)->findChild<TCustomFSpread8*>())
        FocusGrid(grid);
}

void TCheminements::PCCheminsPageChanging(int from)
{
    if (from == pgListe && m_initialised && FCurAffaire) {
        // The pending row is saved before the incomplete ones are removed, so that a route just
        // completed is judged on its final content.
        SprListe->DoSaveData();
        Routes->SupprimeLignesIncompletes();
    }
}

// Brings the page just opened up to date. The tables are computed only here, when their flag is
// raised and there are routes, so editing the list does not pay for them.
void TCheminements::PCCheminsChange(int index)
{
    if (!m_initialised || !FCurAffaire)
        return;
    switch (index) {
    case pgItineraires:
        TSItinerairesResize();
        if (FRecalcItine && Rows->Count() > 0) {
            Routes->MajItineraires();
            ShowItineraires();
            // Fitted a second time because the new rows may need other widths and heights than
            // those measured before the calculation.
            TSItinerairesResize();
        }
        break;
    case pgCoupes:
        TSCoupesResize();
        if (FRecalcCoupes && Rows->Count() > 0) {
            Routes->MajCoupes();
            ShowCoupes();
            TSCoupesResize();
        }
        break;
    case pgGraphe:
        InitSchema();
        if ((FRecalcArbre || FRecalcTable) && Rows->Count() > 0)
            Routes->CalculArbre();
        Panel2Resize();
        break;
    default: break;
    }
    StoreLastPage(index);
    EnableCurseurs();
}

// The setter is called only when the page really changes, so reopening the same page does not
// touch the preferences.
void TCheminements::StoreLastPage(int index)
{
    TPreferencesAfr prefs = FCurAffaire->FOptGen;
    if (prefs.OptLastUse.LastCurOngletChem == uint8_t(index))
        return;
    prefs.OptLastUse.LastCurOngletChem = uint8_t(index);
    FCurAffaire->SetOptGen(prefs);
}

void TCheminements::TSCoupesResize()
{
    if (PCChemins->currentIndex() != pgCoupes)
        return;
    // Widths come first: the height of a row depends on how its text wraps in its columns.
    SprCoupes->SetWidthFromDataF(1, SprCoupes->MaxCols(), 0, true);
    SetRowHeight(*SprCoupes);
}

void TCheminements::TSItinerairesResize()
{
    if (PCChemins->currentIndex() != pgItineraires)
        return;
    SprItineraires->SetWidthFromDataF(1, SprItineraires->MaxCols(), 0, true);
    SetRowHeight(*SprItineraires);
}

// Fits each filled row to its tallest text; a row that cannot be measured keeps its height.
void TCheminements::SetRowHeight(TCustomFSpread8& spread)
{
    for (int32_t r = 1; r <= spread.MaxEditRows(); ++r) {
        double h = 0;
        if (spread.GetMaxTextRowHeight(r, h))
            spread.SetRowHeight(r, h);
    }
}

// Only raises a flag, which the running calculation has to read; the key gets here because the
// calculation processes events as it goes.
void TCheminements::FormKeyDown(int key)
{
    if (key == Qt::Key_Escape && InProgress)
        StopCalc = true;
}

// Recomputes both tables, whatever their flags say, with the calculation log open. InProgress
// keeps a second command, arriving through the events processed meanwhile, from starting another
// calculation inside the first.
void TCheminements::ChemCalculExecute()
{
    if (!FCurAffaire || !m_initialised || InProgress)
        return;
    // The row being edited is written first, so that the calculation includes it; only then are
    // the earlier results invalidated.
    SprListe->DoSaveData();
    Routes->InvalideCalculs();
    FCurAffaire->StartLog(QStringLiteral("Calcul des cheminements"));
    TMainWindowServices* main = MainWindowServices();
    // The log switch is turned on for the calculation and its former state remembered. The object
    // below closes the log and puts the switch back, on an exception too.
    const bool logging = main && main->CalcLogSwitch();
    if (main)
        main->SetCalcLogSwitch(true);
    struct TRestore {
        TProjectDocument& doc;
        TMainWindowServices* main;
        bool logging;
        ~TRestore()
        {
            doc.StopLog();
            if (main)
                main->SetCalcLogSwitch(logging);
        }
    } restore{*FCurAffaire, main, logging};
    FCurAffaire->Warning(QString(), QStringLiteral("Calcul des coupes"), 0, mtCustom);
    // The itineraries are computed only if the cross-sections succeed, for instance not after a
    // stop. The refreshes at the end run in either case.
    if (Routes->MajCoupes()) {
        ShowCoupes();
        FCurAffaire->Warning(QString(), QStringLiteral("Calcul des itinéraires"), 0, mtCustom);
        if (Routes->MajItineraires())
            ShowItineraires();
    }
    TSCoupesResize();
    TSItinerairesResize();
    RafraichitListe();
    EnableChpsTrace();
}

bool TCheminements::ChemCalculEnabled() const
{
    return FCurAffaire && !FCurAffaire->ModifInterdite() && Rows->Count() > 0;
}

void TCheminements::ChemInsertExecute()
{
    // With a header active the row would be below 1, so the insertion starts at row 1 at the
    // earliest. The grid then calls back to insert the route in Rows.
    if (ChemInsertEnabled())
        SprListe->InsRow(std::max(1, SprListe->ActiveRow()), 1);
}

// An insertion also needs a free row in the grid, hence the limit at MaxRows.
bool TCheminements::ChemInsertEnabled() const
{
    return FCurAffaire && !FCurAffaire->ModifInterdite() && Rows->Count() > 0 && Rows->Count() < SprListe->MaxRows();
}

void TCheminements::ChemOptionsExecute()
{
    if (TMainWindowServices* main = MainWindowServices())
        main->ExecutePreferencesAt(6);
    EnableCurseurs();
}

void TCheminements::ChemOptCalcExecute()
{
    // The calculation options open on their cable-route page.
    if (FCurAffaire && RouteViewServices().ExecuteCalcOptionsAt)
        RouteViewServices().ExecuteCalcOptionsAt(kOptCalcPageChemins, *FCurAffaire);
}

// Asks for a circuit and highlights its itinerary, with a preview while the dialog is open.
void TCheminements::ActItineraireExecute()
{
    if (!FCurAffaire)
        return;
    if (FRecalcItine && Rows->Count() > 0) {
        // Stale cross-sections are redone before the itineraries, the same order as in the full
        // calculation.
        if (FRecalcCoupes && Routes->MajCoupes())
            ShowCoupes();
        if (Routes->MajItineraires())
            ShowItineraires();
    }
    // The preview calls NouvelItineraire, which overwrites ItineraireDe. The former circuit is
    // kept here so that cancelling brings it back, in the field and on the diagram.
    const QString before = ItineraireDe;
    TChoixCheminForm dlg(this);
    dlg.FirstInit(ItineraireDe, *FCurAffaire);
    dlg.OnApercu = [this](const QString& circuit) { NouvelItineraire(circuit); };
    ItineraireDe = platform::ExecDialog(dlg) == QDialog::Accepted ? dlg.CheminDe.left(25) : before;
    NouvelItineraire(ItineraireDe);
}

void TCheminements::NouvelItineraire(const QString& de)
{
    ItineraireDe = de.left(25);
    if (!FCurAffaire)
        return;
    // The document is given again only if it differs, so a diagram already prepared is not reset
    // at each preview.
    if (FSchema->Document() != FCurAffaire)
        FSchema->SetDocument(FCurAffaire);
    FSchema->NouvelItineraire(ItineraireDe);
}

void TCheminements::ActCoupeExecute()
{
    if (!FCurAffaire)
        return;
    TChoixCoupeForm dlg(this);
    dlg.FirstInit(CoupeDe, *FCurAffaire);
    if (platform::ExecDialog(dlg) != QDialog::Accepted)
        return;
    CoupeDe = dlg.CoupeDe;
    AfficheCoupe();
}

void TCheminements::AfficheCoupe()
{
    if (CoupeDe.isEmpty() || !FCurAffaire)
        return;
    if (FSchema->Document() != FCurAffaire)
        FSchema->SetDocument(FCurAffaire);
    // The diagram finds the route ("Tenant, Aboutissant" either way round, or
    // an end point) and keeps it highlighted while its cross-section shows.
    const QString route = CoupeDe;
    // Empties CoupeDe on the way out, even on an exception, which is why the name is copied just
    // above. Until another route is chosen, a further call finds it empty and returns.
    struct TClear {
        QString& coupe;
        ~TClear() { coupe.clear(); }
    } clear{CoupeDe};
    FSchema->AfficheCoupe(route);
}

// Shows the cross-section of a route given by its number, bringing the table up to date first. A
// number that is not in the table opens nothing.
void TCheminements::ShowCoupeOfRoute(int route)
{
    if (!FCurAffaire || route <= 0)
        return;
    if (FRecalcCoupes && Rows->Count() > 0 && Routes->MajCoupes())
        ShowCoupes();
    // The table's row of the route (its first column is the route's number).
    for (const QStringList& row : Routes->Coupes)
        if (row.value(0).toInt() == route) {
            TCoupeForm dlg(this);
            dlg.resize(640, 200);
            dlg.FirstInit(CoupeOfRow(row));
            platform::ExecDialog(dlg);
            return;
        }
}

void TCheminements::ZoomPrcdent1Click()
{
    if (FSchema)
        FSchema->ZoomPrecedent();
}

// The tool bar belongs to the diagram page alone. View 1 shows the projection panel, view 2 the
// two rotations, and any other value neither, nor the separator.
void TCheminements::EnableCurseurs()
{
    const bool graphe = PCChemins->currentIndex() == pgGraphe;
    UChemToolBar->setVisible(graphe);
    if (!graphe || !FCurAffaire)
        return;
    const uint8_t vue = FCurAffaire->FOptCalc.OptChemin.Vue3D;
    PnlRotX->setVisible(vue == 2);
    PnlRotY->setVisible(vue == 2);
    PnlProj->setVisible(vue == 1);
    ToolButton1->setVisible(false);
    ToolButton16->setVisible(vue == 1 || vue == 2);
    for (QWidget* w : {PnlRotX, PnlRotY, PnlProj, static_cast<QWidget*>(BtnZoomChem)})
        w->setEnabled(graphe);
}

void TCheminements::BtnRotChange(QSlider* sender)
{
    if (!FCurAffaire)
        return;
    // Only the option of the slider released changes; 0 to 360 fits in its 16 bits.
    TOptCalcul opt = FCurAffaire->FOptCalc;
    if (sender == BtnRotX)
        opt.OptChemin.yRotate3d = int16_t(sender->value());
    else if (sender == BtnRotY)
        opt.OptChemin.zRotate3d = int16_t(sender->value());
    else if (sender == BtnProj)
        opt.OptChemin.zProjection = int16_t(sender->value());
    FCurAffaire->SetOptCalc(opt);
    // The diagram prepared again at its new angles, the zoom the box shows
    // applied to it as the user's.
    if (FSchema->Document() == FCurAffaire) {
        FSchema->InitSchema();
        FSchema->BtnZoomChemChange(BtnZoomChem->currentText());
    }
    TSGraphe->update();
}

void TCheminements::SpreadStyleChange(bool listing)
{
    FApparenceListing = listing;
    TColor backOdd = 0, foreOdd = 0, backEven = 0, foreEven = 0;
    // Read first because the setter below takes the four colours together: the text colours are
    // passed back unchanged and only the backgrounds alternate.
    SprListe->GetOddEvenRowColor(backOdd, foreOdd, backEven, foreEven);
    const TMainWindowServices* main = MainWindowServices();
    const TColor odd = listing ? TColor(main ? main->OddRowColor() : 0xF7ECE4) : clWindow;
    const TColor even = listing ? TColor(main ? main->EvenRowColor() : 0xFFFFFF) : clWindow;
    SprListe->SetOddEvenRowColor(odd, foreOdd, even, foreEven);
    SprListe->update();
}

// Makes the grid read its rows again from Rows; nothing is recalculated.
void TCheminements::RafraichitListe()
{
    if (!m_initialised || !SprListe)
        return;
    EffectiveRows = Rows->Count();
    SprListe->VSetRefreshSpread();
    SprListe->update();
}

// Bit c of the stored mask hides column c, bit 0 being unused: 12 is bits 2 and 3, so columns 2
// and 3 are hidden. The last six columns are left out of the loop and stay visible. Columns whose
// bit is clear are not shown again here.
void TCheminements::MasqueColonnes()
{
    if (!FCurAffaire)
        return;
    const int32_t hidden = FCurAffaire->FOptGen.OptGrids.ColsMasqueesCh;
    if (hidden <= 0)
        return;
    for (int c = 1; c <= SprListe->MaxCols() - 6; ++c)
        if (hidden & (1 << c))
            SprListe->ShowCol(c, false);
}

bool TCheminements::FontHeaderChange(const QFont& font)
{
    // The header font (a font here carries no colour: the header text keeps
    // the grid's), the header row as tall as its tallest text.
    for (TCustomFSpread8* g : {SprListe, SprCoupes, SprItineraires}) {
        g->SetFontHeaders(font);
        // Starting values for the call below, which replaces them with the grid's own colours.
        platform::spread::SSColor shadow = 0xC0C0C0, text = 0, dark = 0x808080, light = 0xFFFFFF;
        platform::spread::SSGetShadowColor(g->Handle(), shadow, text, dark, light);
        if (g == SprListe && FHeaderStyle) {
            FHeaderStyle->ShadowColor = uint32_t(shadow);
            FHeaderStyle->ShadowText = uint32_t(text);
        }
        if (QTableView* view = g->View()) {
            QHeaderView* header = view->horizontalHeader();
            // Each title is measured in a rectangle too large to wrap it, so only its own line
            // breaks add height. With the tallest at 30 pixels the header is fixed at 36, a margin
            // of 6 included.
            int tallest = 0;
            const QFontMetrics metrics(font);
            for (int c = 1; c <= g->MaxCols(); ++c)
                tallest = std::max(tallest, metrics.boundingRect(QRect(0, 0, 10000, 10000), 0,
                                                                 g->GetData(c, platform::spread::SS_HEADER))
                                                .height());
            if (tallest > 0)
                header->setFixedHeight(tallest + 6);
            header->viewport()->update();
        }
    }
    return true;
}

bool TCheminements::FontCellChange(const QFont& font)
{
    for (TCustomFSpread8* g : {SprListe, SprCoupes, SprItineraires})
        g->setFont(font);
    return true;
}

void TCheminements::SprListeDel()
{
    if (!FCurAffaire || Rows->ReadOnly())
        return;
    // Without a selection the active row alone is deleted.
    int32_t row1 = SprListe->ActiveRow(), row2 = row1;
    if (SprListe->IsBlockSelected()) {
        const TSS_SelBlock b = SprListe->SelBlock();
        row1 = b.UL.Row;
        row2 = b.LR.Row;
        // A selection of whole columns has no real row numbers, so a bound below 1 becomes the
        // first or the last route: with 10 routes, -1 to -1 means 1 to 10.
        if (row1 < 1)
            row1 = 1;
        if (row2 < 1)
            row2 = Rows->Count();
    }
    Rows->DeleteRows(row1, row2);
    RafraichitListe();
    EnableChpsTrace();
}

// The virtual grid holds only part of the routes, so they are all requested before the search
// reads the cells. FOldSearch keeps what was sought for RechercherEncore.
void TCheminements::Rechercher()
{
    if (Rows->Count() > 0)
        SprListe->VRefreshRows(1, Rows->Count(), false);
    TCellSearch::Find(this, SprListe, FOldSearch, JvAppRegistryStorageForms());
}

void TCheminements::RechercherEncore()
{
    if (Rows->Count() > 0)
        SprListe->VRefreshRows(1, Rows->Count(), false);
    TCellSearch::FindNext(this, SprListe, FOldSearch, JvAppRegistryStorageForms());
}

void TCheminements::SprListePaste()
{
    if (!FCurAffaire || Rows->ReadOnly())
        return;
    // A paste may start on a route or on the first empty row, not further down, which would leave
    // a gap: with 10 routes row 11 is accepted and row 12 refused.
    if (SprListe->ActiveRow() > Rows->Count() + 1)
        return;
    // The rows pasted form a single undo step, and aColler marks their saves as part of it.
    FCurAffaire->BeginUndo(QStringLiteral("Coller"));
    aColler = true;
    try {
        // An exception ends the paste where it stands. The lines below still lower the flag, close
        // the undo step and refresh the list, so the rows already pasted can be undone together.
        SprListe->PasteFromClipBoard();
    } catch (const std::exception&) {
    }
    aColler = false;
    FCurAffaire->EndUndo();
    // The routes have changed, so the tables computed from the former ones no longer hold and are
    // redone when next needed.
    Routes->InvalideCalculs();
    RafraichitListe();
}

// The document is handed over each time, before the preparation that reads its routes.
void TCheminements::InitSchema()
{
    if (!FSchema)
        return;
    FSchema->SetDocument(FCurAffaire);
    FSchema->InitSchema();
}

void TCheminements::Panel2Resize()
{
    if (FSchema)
        FSchema->Panel2Resize();
}

TTraceChem* TCheminements::Diagram() { return FSchema ? &FSchema->Diagram() : nullptr; }

} // namespace fer
