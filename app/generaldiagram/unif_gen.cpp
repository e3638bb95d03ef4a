/*
 * Shows the general single-line diagram in a grid whose cells the view paints itself.
 * UpdateUnifGen builds the diagram from the project, sizes the grid to it, applies the stored zoom
 * and refills the tool bar; drawItem then paints the cells as the grid asks for them. Pictures of
 * drawn cells are kept in m_cells and hold for one diagram and one cell size, so a rebuild or a
 * resize drops them. Project changes come in through circuitsChanged, which rebuilds at once or
 * leaves the diagram marked out of date for ActiveWork. Nothing is built until the view is
 * initialised.
 */
#include "generaldiagram/unif_gen.h"

#include "generaldiagram/general_locks.h"
#include "generaldiagram/general_zoom.h"

#include "boarddiagram/unif_tab.h"

#include "catalogues/print_module.h"
#include "controls/fspread8.h"
#include "helpers/drawing_helpers.h"
#include "document/project_document.h"
#include "platform/metafile/gdi_types.h"
#include "platform/metafile/metafile_canvas.h"
#include "platform/metafile/metafile_player.h"
#include "platform/spread/spread_types.h"
#include "platform/spread/spread_view.h"
#include "platform/spread/ss_api.h"
#include "services/folders.h"
#include "services/main_window_services.h"
#include "symbols/diagram_log.h"

#include "platform/window_messages.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPainter>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace fer {

namespace {
// The reference cell: 30 pixels at 96 dots per inch.
constexpr int kGeneralReferenceCell = 30;
} // namespace

TUnifGen::TUnifGen(TProjectDocument* owner) : TWorks(owner), UnifGenGrid(MakePanelGrid(QStringLiteral("UnifGenGrid")))
{
    // The device context is a QPainter pointer carried as an integer; drawItem casts it back.
    UnifGenGrid->OnDrawItem = [this](TCustomFSpread8*, int32_t col, int32_t row, intptr_t dc, const QRect& rect,
                                     int32_t, const QString&) { drawItem(col, row, dc, rect); };
    UGenToolBar = new QToolBar(QStringLiteral("Unifiaire général"), Panel1);
    UGenToolBar->setObjectName(QStringLiteral("UGenToolBar"));
    BaseUGen = new QComboBox;
    BaseUGen->setObjectName(QStringLiteral("BaseUGen"));
    BaseUGen->setFixedWidth(150);
    BaseUGen->setToolTip(QStringLiteral("Distribution de départ pour la représentation de l'unifilaire général"));
    ZoomUGen = new QComboBox;
    ZoomUGen->setObjectName(QStringLiteral("ZoomUGen"));
    ZoomUGen->setFixedWidth(100);
    ZoomUGen->setToolTip(QStringLiteral("Facteur d'échelle"));
    // The zoom list does not depend on the project and can be filled now. The base list waits for
    // a diagram, in fillToolBar.
    ZoomUGen->addItems(GeneralZoomItems(false));
    BtnReconstruire = new QToolButton;
    BtnReconstruire->setText(QStringLiteral("Reconstruire"));
    BtnReconstruire->setToolTip(QStringLiteral("Reconstruire le schéma"));
    BtnRedressiner = new QToolButton;
    BtnRedressiner->setText(QStringLiteral("Redessiner"));
    BtnRedressiner->setToolTip(QStringLiteral("Redessiner le schéma"));
    BtnZoomFenetre = new QToolButton;
    BtnZoomFenetre->setObjectName(QStringLiteral("BtnZoomFenetre"));
    BtnZoomFenetre->setText(QStringLiteral("Zoom fenêtre"));
    BtnZoomFenetre->setPopupMode(QToolButton::MenuButtonPopup);
    PopupMenu2 = new QMenu(BtnZoomFenetre);
    // These are the main window's own actions, so their state is shared with its menus. Without a
    // main window, or for an unknown command, the menu just has fewer entries.
    if (const TMainWindowServices* main = MainWindowServices())
        for (const char* name : {"ActUGenInZoom", "ActUGenInZoomCentre"})
            if (QAction* a = main->Command(QString::fromLatin1(name)))
                PopupMenu2->addAction(a);
    BtnZoomFenetre->setMenu(PopupMenu2);
    UGenToolBar->addWidget(BaseUGen);
    UGenToolBar->addWidget(ZoomUGen);
    UGenToolBar->addWidget(BtnZoomFenetre);
    UGenToolBar->addWidget(BtnReconstruire);
    UGenToolBar->addWidget(BtnRedressiner);
    if (auto* layout = qobject_cast<QVBoxLayout*>(Panel1->layout()))
        layout->addWidget(UGenToolBar);
    // activated is sent for a user's choice only, unlike currentIndexChanged, so setting the index
    // from code does not start a rebuild or a zoom.
    connect(BaseUGen, &QComboBox::activated, this, [this] { CirBaseChanged(); });
    connect(ZoomUGen, &QComboBox::activated, this, [this] { ZoomUGenChange(); });
    // The button runs the main window's zoom-window command (which ticks it), else the mode alone.
    connect(BtnZoomFenetre, &QToolButton::clicked, this, [this] {
        const TMainWindowServices* main = MainWindowServices();
        if (QAction* a = main ? main->Command(QStringLiteral("ActUGenInZoom")) : nullptr)
            a->trigger();
        else
            SetZoomMode(TZoomMode::Window);
    });
    connect(BtnReconstruire, &QToolButton::clicked, this, [this] { BtnReconstruireClick(); });
    connect(BtnRedressiner, &QToolButton::clicked, this, [this] { BtnRedressinerClick(); });
    installInteraction();
}

TUnifGen::~TUnifGen() = default;

// Leaves an empty grid marked out of date and draws nothing: the first ActiveWork(true) then
// builds the diagram.
void TUnifGen::FirstInit()
{
    MarkInitialised();
    UptoDate = false;
    UnifGenGrid->SetMaxCols(0);
    UnifGenGrid->SetMaxRows(0);
    InitSystemBib();
}

// Joins the project's own library with the common one in the configuration folder. Until this has
// run, drawItem paints nothing.
void TUnifGen::InitSystemBib()
{
    if (!FCurAffaire)
        return;
    FSystemBib = std::make_unique<TSystemLibrary>(FCurAffaire->FWork.bib, Folders().RepCFG() + QStringLiteral("Pravelo.bib"));
}

// Updating blocks a second build started during this one and keeps drawItem away from a half-built
// diagram. A standard exception is logged and the remaining steps still run, so the grid takes
// whatever size the diagram holds and the view counts as up to date until the next change or a
// click on Reconstruire.
void TUnifGen::UpdateUnifGen()
{
    if (!FCurAffaire || !m_initialised || Updating)
        return;
    Updating = true;
    // The spans of the labels drawn before go with them.
    clearSpans();
    try {
        // The old diagram goes before the old labels are released below, because it may hold a
        // plain pointer to them.
        FDiagram = std::make_unique<TGeneralDiagram>(*FCurAffaire);
        if (const TMainWindowServices* s = MainWindowServices())
            FDiagram->View = s->SourceSelectorIndex();
        // The base distribution the user chose last.
        FDiagram->BaseSelection = FCurAffaire->FOptGen.OptGrids.UGNomTabBase.text();
        // With label columns, the labels of the fields chosen in the preferences.
        FLabels.reset();
        if (FCurAffaire->FOptGen.OptGrids.UGEtiquettes) {
            FLabels = std::make_unique<TGeneralLabels>(*FCurAffaire);
            if (const TMainWindowServices* main = MainWindowServices()) {
                FLabels->ControlLabels = main->ControlUGenLabels();
                // The project is captured by value under another name, so the filter stays with
                // this project for as long as the labels keep it.
                FLabels->FolioFilter = [main, doc = FCurAffaire](TJvKprFerDataset& table, platform::TField& field,
                                                                 TJvKprFerDataset* table2, QString& value) {
                    return main->FiltreEtiquette(doc, table, field, table2, value);
                };
            }
            TPrintModule1* pm = PrintModule1();
            FLabels->ComposeChpsEtiq(FCurAffaire->FOptGen.OptEtiqUnif, pm ? &pm->TranslateDataBase : nullptr);
            FDiagram->Etiquettes = FLabels.get();
        }
        FDiagram->UpdateUnifGen();
    } catch (const std::exception& e) {
        qCWarning(lcDiagrams).noquote() << QString::fromUtf8(e.what());
    }
    Updating = false;
    UptoDate = true;
    // The pictures are keyed by column and row only, so those of the previous diagram would
    // otherwise turn up in the new one.
    m_cells.clear();
    const int cols = FDiagram ? FDiagram->GridColumns : 0, rows = FDiagram ? FDiagram->GridRows : 0;
    ReInitGrid(cols, rows);
    if (cols > 0 && rows > 0)
        SetZoom();
    UnifGenGrid->update();
    // Any refresh still waiting is dropped, since the diagram has just been built from the current
    // project.
    FRefresh.Clear();
    FRefresh.UptoDate = true;
    // Comes after SetZoom, which settles the ZoomIndex and VuePerso shown in the zoom list.
    fillToolBar();
}

// Removes just the spans recorded by setEtiqSpans. The list is emptied even without a grid handle,
// so a second call does nothing.
void TUnifGen::clearSpans()
{
    if (platform::spread::HSS h = UnifGenGrid->Handle())
        for (const QPoint& at : m_spans)
            platform::spread::SSRemoveCellSpan(h, at.x(), at.y());
    m_spans.clear();
}

// The old spans go before the size changes, because their positions belong to the old grid. The
// new ones come last, once the rows they cover exist.
void TUnifGen::ReInitGrid(int nbCols, int nbRows)
{
    TCustomFSpread8& g = *UnifGenGrid;
    clearSpans();
    g.SetMaxCols(std::max(0, nbCols));
    g.SetMaxRows(std::max(0, nbRows));
    if (nbCols > 0 && nbRows > 0) {
        // Every cell is drawn by the view (an empty one stays blank) and none is edited.
        TSS_CellType ct;
        g.SetTypeOwnerDraw(ct, 0);
        g.SetCellTypeRange(1, 1, nbCols, nbRows, ct);
        g.SetLockRange(1, 1, nbCols, nbRows, true);
        setEtiqSpans();
    }
    g.SetProtect(true);
    m_cells.clear();
}

// Merges the rows under each label so that drawItem gets one tall rectangle for all its lines.
// Does nothing when the diagram has no label columns.
void TUnifGen::setEtiqSpans()
{
    platform::spread::HSS h = UnifGenGrid->Handle();
    if (!h || !FDiagram || !FDiagram->Labels)
        return;
    for (const TCirEtiq& e : FDiagram->CirEtiq) {
        // Five rows for a circuit, two (three compressed) for a distribution, three for a supply.
        const int rows = e.EKind == 2 || e.EKind == 8 ? 5
                         : e.EKind == 6              ? (FDiagram->Compressed ? 3 : 2)
                         : e.EKind == 7 || e.EKind == 9 ? 3
                                                       : 1;
        // Grid positions start at 1. The span is cut at the last row: a five-row label at row 10
        // of 12 gets min(5, 12 - 10 + 1) = 3 rows. Only spans the grid accepted are recorded, for
        // clearSpans to undo.
        if (rows > 1 && e.X >= 1 && e.Y >= 1 &&
            platform::spread::SSAddCellSpan(h, e.X, e.Y, 1, std::min(rows, std::max(1, UnifGenGrid->MaxRows() - e.Y + 1))))
            m_spans.push_back(QPoint(e.X, e.Y));
    }
}

void TUnifGen::fillToolBar()
{
    // While this is set, the handlers of both lists ignore changes, as these come from the code
    // and not from the user.
    m_filling = true;
    BaseUGen->clear();
    if (FDiagram) {
        BaseUGen->addItems(FDiagram->BaseList);
        const QString base = FDiagram->TabBase ? FDiagram->TabBase->NomTab : QString();
        // indexOf gives -1 when there is no base or it is not in the list, which leaves nothing
        // selected.
        BaseUGen->setCurrentIndex(int(FDiagram->BaseList.indexOf(base)));
    }
    ZoomUGen->clear();
    ZoomUGen->addItems(GeneralZoomItems(VuePerso));
    // The custom zoom's index is one past the plain list, so the limit keeps the selection on the
    // last entry shown.
    ZoomUGen->setCurrentIndex(std::min(ZoomIndex, ZoomUGen->count() - 1));
    m_filling = false;
}

void TUnifGen::ZoomUGenChange()
{
    if (m_filling)
        return;
    const int index = ZoomUGen->currentIndex();
    // The plain list is used on purpose: the extra entry of a custom zoom falls past its end, so
    // choosing it again changes nothing.
    const QStringList items = GeneralZoomItems(false);
    if (index < 0 || index >= items.size())
        return;
    // The last item fits the diagram in the window.
    TrckbrZoomChange(index == items.size() - 1 ? 100 : ZoomOfItem(items.at(index)), index == items.size() - 1);
}

void TUnifGen::CirBaseChanged()
{
    if (!m_filling && BaseUGen->currentIndex() >= 0)
        CirBaseChange(BaseUGen->currentText());
}

void TUnifGen::CirBaseChange(const QString& name)
{
    // 1. Nothing while building, for no name, or for the base already drawn.
    if (!FCurAffaire || Updating || name.isEmpty() ||
        (FDiagram && FDiagram->TabBase && FDiagram->TabBase->NomTab.compare(name, Qt::CaseInsensitive) == 0))
        return;
    // 5. The choice kept in the preferences, then the diagram drawn from it.
    TPreferencesAfr prefs = FCurAffaire->FOptGen;
    // The name is kept to 25 characters. It has to be stored before the rebuild, because
    // UpdateUnifGen reads the base from the preferences and takes no argument.
    prefs.OptGrids.UGNomTabBase.setText(name.left(25));
    FCurAffaire->SetOptGen(prefs);
    UpdateUnifGen();
}

void TUnifGen::BtnReconstruireClick()
{
    // UpdateUnifGen does not look at this flag. Clearing it first matters when that call returns
    // early: the diagram then stays marked and ActiveWork builds it later.
    UptoDate = false;
    UpdateUnifGen();
}

// Repaints without rebuilding: the pictures are dropped and drawn again from the same diagram. The
// viewport is a widget of its own, so it gets its own update.
void TUnifGen::BtnRedressinerClick()
{
    m_cells.clear();
    UnifGenGrid->update();
    if (QTableView* view = UnifGenGrid->View())
        view->viewport()->update();
}

void TUnifGen::DoAfterBusy()
{
    FRefresh.UptoDate = UptoDate;
    // The message is queued, so the refresh runs once the present call is back in the event loop.
    // With this view as context, Qt drops it if the view is destroyed first.
    if (FRefresh.NeedsRefresh(false))
        QMetaObject::invokeMethod(
            this, [this] { Message(platform::WM_REFRESH_VIEW, 1, 0); }, Qt::QueuedConnection);
}

// Gathers the program's state, lets FRefresh decide and carries the decision out. Without main
// window services the project counts as active, not printing and not busy.
void TUnifGen::circuitsChanged(intptr_t wParam, intptr_t lParam)
{
    if (!FCurAffaire)
        return;
    TGeneralRefreshState state;
    const TMainWindowServices* main = MainWindowServices();
    state.activeProject = !main || !main->ActiveChild() || main->ActiveChild() == FCurAffaire;
    state.closing = FCurAffaire->FFermetureEnCours;
    state.printing = main && main->Printing();
    state.updating = Updating;
    state.sorting = FCurAffaire->TriCirsEncours;
    state.busy = main && main->GetBusy();
    state.shown = FCurAffaire->ShowGrid() == TShowVision::tvUnifGen;
    // A view that was never initialised counts as out of date, whatever its own flag says.
    FRefresh.UptoDate = UptoDate && m_initialised;
    const TGeneralRefreshDecision d = FRefresh.CircuitsChanged(state, wParam, lParam);
    // The decision may mark the diagram out of date without rebuilding it; ActiveWork picks that
    // up when the view is next shown.
    UptoDate = FRefresh.UptoDate;
    switch (d.action) {
    case TGeneralRefreshAction::Refresh:
    case TGeneralRefreshAction::Rebuild:
        // The diagram is built again whole: its cells then match the project.
        UptoDate = false;
        UpdateUnifGen();
        break;
    default: break;
    }
    // The board diagram follows when it is next shown.
    if (d.followUp)
        if (auto* board = dynamic_cast<TUnifTab*>(FCurAffaire->FWorks[int(TShowVision::tvUnifTab) - 1]))
            board->SetUptoDate(false);
}

// The zoom slider is shared by all open projects, so one in the background must not move it.
void TUnifGen::SetTrackZoom()
{
    TMainWindowServices* main = MainWindowServices();
    if (main && FCurAffaire && main->ActiveChild() == FCurAffaire)
        main->SetTrackZoom(GeneralTrackBarPosition(CellSize, kGeneralReferenceCell));
}

// All zooms end here. The size is held at 2 pixels or more, the pictures drawn at the old size are
// dropped, and the slider follows.
void TUnifGen::SetCellSize(int size)
{
    CellSize = std::max(2, size);
    m_cells.clear();
    TCustomFSpread8& g = *UnifGenGrid;
    // With label columns, the even columns hold the labels.
    const bool labels = FDiagram && FDiagram->Labels;
    if (labels && FCurAffaire) {
        const int stored = FCurAffaire->FOptGen.OptEtiqUnif.LargeurEtiq;
        // The label width grows with the cells. A stored width of 0 or less counts as two
        // reference cells: 2 * 30 = 60 pixels.
        FWidthColEtiq = std::max(2, LabelWidthOfZoom(ZoomOfCell(CellSize, kGeneralReferenceCell),
                                                     stored > 0 ? stored : 2 * kGeneralReferenceCell, 96));
    }
    // With labels, columns 1, 3, 5 hold symbols and take the cell size, while 2, 4, 6 take the
    // label width.
    for (int c = 1; c <= g.MaxCols(); ++c)
        g.SetColWidthInPixels(c, int16_t(labels && c % 2 == 0 ? FWidthColEtiq : CellSize));
    for (int r = 1; r <= g.MaxRows(); ++r)
        g.SetRowHeightInPixels(r, int16_t(CellSize));
    g.update();
    SetTrackZoom();
}

TFitZoom TUnifGen::FitWholeDiagram() const
{
    const platform::spread::SpreadView* view = UnifGenGrid->View();
    // The viewport is measured because it leaves out the scroll bars and headers, where no cell
    // can be shown.
    const QSize client = view ? view->viewport()->size() : UnifGenGrid->size();
    return CalcZoomGlobal(client, UnifGenGrid->MaxCols(), UnifGenGrid->MaxRows(), kGeneralReferenceCell);
}

// The caller sets ZoomIndex and VuePerso first, as these are what gets stored. kZoomFit is not a
// percentage: the cell size then comes from the window.
void TUnifGen::ApplyZoom(int zoom, bool store)
{
    const int cell = zoom == kZoomFit ? FitWholeDiagram().cell : CellOfZoom(zoom, kGeneralReferenceCell);
    SetCellSize(cell);
    if (store && FCurAffaire) {
        TPreferencesAfr prefs = FCurAffaire->FOptGen;
        // Positions are stored from 1. A custom zoom has an index one past the plain list, so with
        // 10 entries it is stored as 11; SetZoom finds no such entry and takes the stored
        // percentage instead.
        prefs.OptGrids.UGZoom.setValIndex(int16_t(ZoomIndex + 1));
        if (VuePerso)
            prefs.OptGrids.UGZoom.setValZoom(int16_t(std::min(zoom, 32767)));
        FCurAffaire->SetOptGen(prefs);
    }
}

// Restores the zoom kept in the preferences after a rebuild. It applies it without storing, so
// reading the preferences never writes them.
void TUnifGen::SetZoom()
{
    if (!FCurAffaire)
        return;
    const TUGZoom& stored = FCurAffaire->FOptGen.OptGrids.UGZoom;
    // 1. The stored position, else the custom zoom.
    QStringList items = GeneralZoomItems(false);
    int index = stored.ValIndex() - 1;
    // A stored 0 becomes -1 here and counts as custom, like a position past the end of the list.
    VuePerso = index < 0 || index >= items.size();
    if (VuePerso) {
        items = GeneralZoomItems(true);
        index = int(items.size()) - 1;
    }
    ZoomIndex = index;
    // 2-3. The last item: the custom zoom or the fit; any other its percentage.
    int zoom;
    if (index == items.size() - 1) {
        zoom = VuePerso ? stored.ValZoom() : kZoomFit;
        if (zoom < 10)
            zoom = 100;
    } else {
        zoom = ZoomOfItem(items.at(index));
    }
    // 4. Applied.
    ApplyZoom(zoom, false);
}

void TUnifGen::TrckbrZoomChange(int realZoom, bool fitToPage)
{
    const QStringList items = GeneralZoomItems(false);
    if (fitToPage) {
        VuePerso = false;
        ZoomIndex = int(items.size()) - 1;
        ApplyZoom(kZoomFit, true);
        return;
    }
    // The percentage is looked up by its text: 75 becomes "75%". If the list has that entry it is
    // selected, otherwise the zoom is a custom one.
    const int at = int(items.indexOf(QStringLiteral("%1%").arg(realZoom)));
    VuePerso = at < 0;
    if (VuePerso)
        OldZoom = ZoomIndex;
    ZoomIndex = VuePerso ? int(items.size()) : at;
    ApplyZoom(realZoom, true);
}

// Goes back from a custom zoom to the list entry used before it, and stores that. VuePerso is then
// false, so a second call does nothing.
void TUnifGen::ZoomPrecedent()
{
    const QStringList items = GeneralZoomItems(false);
    if (!VuePerso || OldZoom < 0 || OldZoom >= items.size())
        return;
    VuePerso = false;
    ZoomIndex = OldZoom;
    ApplyZoom(ZoomIndex == items.size() - 1 ? kZoomFit : ZoomOfItem(items.at(ZoomIndex)), true);
    fillToolBar();
}

void TUnifGen::ZoomStep(bool zoomIn, int col, int row)
{
    const int cell = ZoomStepCell(CellSize, zoomIn);
    // Remembered on the first step only. After several steps ZoomPrecedent still returns to the
    // last entry chosen from the list, not to the step before.
    if (!VuePerso)
        OldZoom = ZoomIndex;
    VuePerso = true;
    ZoomIndex = int(GeneralZoomItems(false).size());
    // Sets the size directly instead of through ApplyZoom, so stepping leaves the stored zoom as
    // it was.
    SetCellSize(cell);
    // The cell is brought back into view once the sizes have changed; a column or row below 1
    // means there is none to follow.
    if (col >= 1 && row >= 1)
        UnifGenGrid->ShowCell(col, row, 4);
}

void TUnifGen::SetZoomMode(TZoomMode mode)
{
    ZoomMode = mode;
    // The selection shows the mode: a grey tint while a block is drawn to zoom to, the highlight's otherwise.
    if (UnifGenGrid) {
        const QPalette palette = UnifGenGrid->palette();
        const uint32_t window = platform::ColorRef(palette.base().color());
        const uint32_t tint = mode == TZoomMode::Window ? kZoomWindowTint : platform::ColorRef(palette.highlight().color());
        TColor back = 0, fore = 0;
        // Read only to get the text colour, which is handed back unchanged with the new
        // background.
        UnifGenGrid->GetSelColor(back, fore);
        UnifGenGrid->SetSelColor(TColor(PaleColor(window, tint)), fore);
    }
    if (QTableView* view = UnifGenGrid ? UnifGenGrid->View() : nullptr)
        view->viewport()->setCursor(mode == TZoomMode::None ? Qt::ArrowCursor
                                    : mode == TZoomMode::Window ? Qt::CrossCursor
                                                                : Qt::PointingHandCursor);
}

// The block is counted in cells, with both ends included: columns 3 to 5 give a width of 3 and a
// right side of 5. When no cell size comes out of it, its last cell is just made active and the
// zoom stays.
void TUnifGen::ZoomToBlock(const QRect& block)
{
    if (!UnifGenGrid)
        return;
    QTableView* view = UnifGenGrid->View();
    const QSize client = view ? view->viewport()->size() : UnifGenGrid->size();
    const int cell = ZoomToBlockCell(client, block.width(), block.height());
    if (cell <= 0) {
        UnifGenGrid->SetActiveCell({block.right(), block.bottom()});
        return;
    }
    if (!VuePerso)
        OldZoom = ZoomIndex;
    VuePerso = true;
    ZoomIndex = int(GeneralZoomItems(false).size());
    // Resizing comes before ShowCell, because the scroll position depends on the new column and
    // row sizes.
    SetCellSize(cell);
    UnifGenGrid->SetActiveCell({block.left(), block.top()});
    UnifGenGrid->ShowCell(block.left(), block.top(), 1);
    SetTrackZoom();
}

// Each cell is recorded once as a metafile and played back on later paints. Nothing is drawn
// during a build, or before both the diagram and the symbol library exist.
void TUnifGen::drawItem(int col, int row, intptr_t dc, const QRect& rect)
{
    auto* painter = reinterpret_cast<QPainter*>(dc);
    if (!painter || !FDiagram || !FSystemBib || Updating)
        return;
    // The column fills the high 32 bits and the row the low ones, so column 2, row 5 gives
    // 0x0000000200000005 and no two cells share a key.
    const quint64 key = (quint64(uint32_t(col)) << 32) | uint32_t(row);
    auto it = m_cells.find(key);
    // A symbol cell is square; a label cell takes the rectangle its lines span.
    const TCirData* data = FDiagram->CirData.CirDataFindItem(col, row);
    // A cell counts as a label only when it has no symbol of its own: a real symbol wins over a
    // label at the same place.
    const bool label = FDiagram->Labels && (!data || data->Symbole == FDiagram->IdcNul) && FDiagram->EtiqAt(col, row);
    // The longer side decides, so a 30 by 28 rectangle gives a square of 31.
    const int side = std::max(rect.width(), rect.height()) + 1;
    const QSize size = label ? QSize(rect.width() + 1, rect.height() + 1) : QSize(side, side);
    // A picture of another size is recorded again: stretching it to the new rectangle would
    // distort it.
    if (it == m_cells.end() || it->Width() != size.width() || it->Height() != size.height()) {
        platform::TMetafile page(size.width(), size.height());
        {
            // The canvas and its painter end with this block, so the recording is finished before
            // the page is kept and played.
            platform::TMetafileCanvas canvas(page);
            TGeneralPainter cells(*FDiagram, FSystemBib->Library());
            cells.Printing = false;
            cells.CellSize = CellSize;
            cells.LabelWidth = FWidthColEtiq;
            cells.DrawCell(canvas.painter(), col, row, QRect(QPoint(0, 0), size));
        }
        it = m_cells.insert(key, page);
    }
    platform::PlayMetafile(*painter, *it, QRectF(QPointF(rect.left(), rect.top()), QSizeF(size)));
}

// Changes that came while the view was hidden are caught up here, with one build however many
// there were. The slider is set again because another view may have moved it.
void TUnifGen::ActiveWork(bool actif)
{
    if (actif && !UptoDate)
        UpdateUnifGen();
    if (actif)
        SetTrackZoom();
}

void TUnifGen::FocusWork() { FocusGrid(UnifGenGrid); }

// The value is only remembered: this diagram starts from its own base distribution, so nothing is
// redrawn.
void TUnifGen::AfterChangeCurTab(const TCurDist& value) { FOldCurTab = value; }

} // namespace fer
