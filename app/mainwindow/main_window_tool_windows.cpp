// The ribbon's diagram items and the side panels of the active project, the
// tool windows of inactive projects, the selectivity-curves window and the
// insertion of a file handed over by message.
#include "mainwindow/main_window.h"

#include "boarddiagram/unif_tab.h"
#include "catalogues/catalogue_databases.h"
#include "catalogues/fer_cables.h"
#include "curves/sel_crb_frm.h"
#include "generaldiagram/unif_gen.h"
#include "platform/dialogs/modal_dialogs.h"
#include "projectwindow/mdi_child.h"
#include "mainwindow/diagram_items.h"
#include "mainwindow/zoom_track.h"
#include "projectwindow/project_window.h"
#include "projectwindow/work_views.h"
#include "settings/zoom_form.h"
#include "records/fixed_part.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QStatusBar>
#include <QToolBox>
#include <QToolButton>

namespace fer {

namespace {

constexpr int kGroupStudy = NBGroupEtude;
constexpr int kGroupSynoptic = NBGroupSynoptique;

// The result is -1 when there is no child or its parent is not a TProjectWindow; UpdateAdvPanel1
// only compares it with the two group constants above.
int navigationGroup(TMDIChild* child)
{
    auto* frame = child ? qobject_cast<TProjectWindow*>(child->parent()) : nullptr;
    return frame ? frame->ActiveGroup() : -1;
}

// A dock window is wanted by its project when its display option is on.
bool wantedBy(const QDockWidget& dock, const TOptAffiche& aff)
{
    const QString name = dock.objectName();
    // Each known dock name is paired with its own option. A dock with another name gives false, so
    // showToolWindows may hide it while it floats but does not show it again.
    return (name == QLatin1String("FrmSymbTools") && aff.AvecBiblio) ||
           (name == QLatin1String("RapportCalcul") && aff.AvecRapportEx) ||
           (name == QLatin1String("ResultatsCalcul") && aff.AvecResultats) ||
           (name == QLatin1String("CirInspector") && aff.AvecInspecteurCir);
}

} // namespace

// Builds the status bar's zoom and diagram panel. The widgets belong to their Qt parents, so the
// member pointers own nothing, and the methods that may run earlier test m_advPanel or
// m_zoomTrackBar for null.
void TMainFerlan5::createAdvPanel()
{
    m_advPanel = new QWidget(statusBar());
    m_advPanel->setObjectName(QStringLiteral("AdvPanel1"));
    auto* row = new QHBoxLayout(m_advPanel);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    m_panelZoom = new QWidget(m_advPanel);
    m_panelZoom->setObjectName(QStringLiteral("PanelZoom"));
    auto* zoomRow = new QHBoxLayout(m_panelZoom);
    zoomRow->setContentsMargins(0, 0, 0, 0);
    m_zoomButton = new QToolButton(m_panelZoom);
    m_zoomButton->setObjectName(QStringLiteral("AdvToolButtonZoom"));
    m_zoomButton->setText(QStringLiteral("100 %"));
    m_zoomButton->setAutoRaise(true);
    m_zoomTrackBar = new QSlider(Qt::Horizontal, m_panelZoom);
    m_zoomTrackBar->setObjectName(QStringLiteral("advtrckbrZoom"));
    // Range and value are set before valueChanged is connected below, so this first setValue(100)
    // does not run the handler and touches no project.
    m_zoomTrackBar->setRange(10, 400);
    m_zoomTrackBar->setValue(100);
    m_zoomTrackBar->setFixedWidth(120);
    zoomRow->addWidget(m_zoomButton);
    zoomRow->addWidget(m_zoomTrackBar);
    // A position chosen zooms the diagram the active project window shows.
    connect(m_zoomTrackBar, &QSlider::valueChanged, this, [this](int position) {
        // The slider holds a position, not a percentage: ZoomOfTrackPosition turns it into the
        // zoom that is displayed and stored, while ApplyTrackZoom takes the raw position.
        const int zoom = ZoomOfTrackPosition(position);
        m_zoomButton->setText(QStringLiteral("%1 %").arg(zoom));
        if (TMDIChild* child = ActiveChild()) {
            // The window's zoom record follows; the zoom dialog's fit stays while it is applied.
            TPreferencesAfr prefs = child->FOptGen;
            prefs.OptGrids.TrkZoomRec.RealZoom = int16_t(zoom);
            // ActDispZoomExecute raises this flag around its own setValue, which runs this handler
            // at once. At other times a new position is a free zoom, so the page or width fit
            // chosen earlier no longer holds and is dropped.
            if (!m_zoomAffecte)
                prefs.OptGrids.TrkZoomRec.FitTo = TFitKind::ztfNone;
            child->SetOptGenTemp(prefs);
            ApplyTrackZoom(*child, position);
        }
    });
    connect(m_zoomButton, &QToolButton::clicked, this, [this] { RunCommand(QStringLiteral("ActDispZoom"), nullptr); });
    m_toolsUnifTab = new QWidget(m_advPanel);
    m_toolsUnifTab->setObjectName(QStringLiteral("PnlToolsUnifTab"));
    m_toolsUnifGen = new QWidget(m_advPanel);
    m_toolsUnifGen->setObjectName(QStringLiteral("PnlToolsUnifGen"));
    row->addWidget(m_toolsUnifTab);
    row->addWidget(m_toolsUnifGen);
    row->addWidget(m_panelZoom);
    // Nothing shows until a project's view asks for it.
    m_panelZoom->hide();
    m_toolsUnifTab->hide();
    m_toolsUnifGen->hide();
    statusBar()->addPermanentWidget(m_advPanel);
}

// Moves the slider to a position without zooming anything: the blocker holds back valueChanged, so
// the handler that zooms and stores the value does not run and the button's text has to be set
// here.
void TMainFerlan5::SetTrackZoom(int position)
{
    if (!m_zoomTrackBar)
        return;
    const QSignalBlocker quiet(m_zoomTrackBar);
    m_zoomTrackBar->setValue(position);
    // The value is read back because setValue clamps it to the slider's range: a position of 500
    // becomes 400, and the text must match what the slider shows.
    m_zoomButton->setText(QStringLiteral("%1 %").arg(ZoomOfTrackPosition(m_zoomTrackBar->value())));
}

// Runs the zoom dialog on a copy of the project's zoom record and writes the record back only on
// acceptance. The slider then carries the zoom to the diagram, except that a page fit of the
// general diagram is also passed to that diagram directly.
void TMainFerlan5::ActDispZoomExecute(TMDIChild* child)
{
    if (!child)
        return;
    const TShowVision view = child->ShowGrid();
    auto* board = dynamic_cast<TUnifTab*>(WorkView(*child, TShowVision::tvUnifTab));
    const bool boardFolios = view == TShowVision::tvUnifTab && board && board->FModeFolio;
    TZoomFrm dialog(qobject_cast<QWidget*>(child->parent()) ? qobject_cast<QWidget*>(child->parent()) : this);
    dialog.Choice.ZoomRec = child->FOptGen.OptGrids.TrkZoomRec;
    dialog.SetFitsVisible(boardFolios,
                          boardFolios || view == TShowVision::tvUnifGen || view == TShowVision::tvChemins);
    // The fits are worked out against the size of the view on screen; without a widget for the
    // view the dialog keeps its own default client size.
    if (QWidget* shown = WorkView(*child, view)) {
        dialog.Choice.ClientWidth = shown->width();
        dialog.Choice.ClientHeight = shown->height();
    }
    // The fits: the board diagram's folio against the view, the general
    // diagram's own fit of the whole diagram.
    if (boardFolios) {
        const QSize folio = board->FolioSizeAtFullZoom();
        dialog.Choice.FolioWidth = folio.width();
        dialog.Choice.FolioHeight = folio.height();
    }
    // The callback holds a QPointer, so it answers 0 if the diagram is destroyed while the dialog
    // can still call it, instead of using a dangling pointer.
    if (view == TShowVision::tvUnifGen)
        if (QPointer<TUnifGen> general = dynamic_cast<TUnifGen*>(WorkView(*child, TShowVision::tvUnifGen)))
            dialog.Choice.CalcZoomGlobal = [general] { return general ? general->FitWholeDiagram().zoom : 0; };
    // The destructor lowers the flag on each way out: a refused dialog, the normal end or an
    // exception. If it stayed up, later slider moves would keep an outdated fit.
    struct TAffecte {
        bool& flag;
        explicit TAffecte(bool& f) : flag(f) { flag = true; }
        ~TAffecte() { flag = false; }
    } affecte(m_zoomAffecte);
    // RunZoomDialog, when set, takes the place of the modal execution; both must give a QDialog
    // result code, since only Accepted goes on.
    const int result = RunZoomDialog ? RunZoomDialog(dialog) : platform::ExecDialog(dialog);
    if (result != QDialog::Accepted)
        return;
    // The preferences are copied after the dialog closes, so other options changed while it was
    // open are kept and only the zoom record is replaced.
    TPreferencesAfr prefs = child->FOptGen;
    prefs.OptGrids.TrkZoomRec = dialog.Choice.ZoomRec;
    child->SetOptGenTemp(prefs);
    // Must come after SetOptGenTemp and while the flag is up: the slider's handler starts from the
    // stored record and keeps its fit. If the position does not change, Qt emits no valueChanged
    // and the handler does not run.
    if (m_zoomTrackBar)
        m_zoomTrackBar->setValue(TrackPositionOfZoom(dialog.Choice.ZoomRec.RealZoom));
    // The whole diagram in the window: the general diagram fits itself.
    if (view == TShowVision::tvUnifGen && dialog.Choice.ZoomRec.FitTo == TFitKind::ztfPage)
        if (auto* general = dynamic_cast<TUnifGen*>(WorkView(*child, TShowVision::tvUnifGen)))
            general->TrckbrZoomChange(dialog.Choice.ZoomRec.RealZoom, true);
}

// Returns false when the slider is missing or hidden, which tells the caller that the wheel step
// was not used for zooming. Otherwise WheelZoomPosition works out the new position from the
// current one, the slider's limits and the queued steps.
bool TMainFerlan5::WheelZoomStep(int delta, int queuedSteps)
{
    if (!m_zoomTrackBar || !m_zoomTrackBar->isVisible())
        return false;
    // The track bar's own change zooms the view.
    m_zoomTrackBar->setValue(WheelZoomPosition(m_zoomTrackBar->value(), m_zoomTrackBar->minimum(),
                                               m_zoomTrackBar->maximum(), delta, queuedSteps));
    return true;
}

// AdvPanelStateOf takes the decisions and this method only applies them. It receives both the view
// the project reports and the view passed in, as the two can differ during a switch.
void TMainFerlan5::UpdateAdvPanel1(TShowVision showGrid)
{
    if (!m_advPanel)
        return;
    TMDIChild* child = ActiveChild();
    const int group = navigationGroup(child);
    const TAdvPanelState st = AdvPanelStateOf(child != nullptr, group == kGroupStudy, group == kGroupSynoptic,
                                              child ? child->ShowGrid() : TShowVision::tvNone, showGrid,
                                              m_panelZoom->isEnabled());
    // zoomEnabledSet and layoutSet say whether the matching values are meant. When one is false,
    // that part of the panel keeps its earlier state instead of taking a default.
    if (st.zoomEnabledSet) {
        m_panelZoom->setEnabled(st.zoomEnabled);
        m_zoomButton->setEnabled(st.zoomEnabled);
        m_zoomTrackBar->setEnabled(st.zoomEnabled);
    }
    if (!st.layoutSet)
        return;
    m_panelZoom->setVisible(st.zoomVisible);
    m_toolsUnifTab->setVisible(st.unifTabTools);
    m_toolsUnifGen->setVisible(st.unifGenTools);
    m_advPanel->update();
}

// Copies the terminal choices of the project's supply record and its diagram options into the
// ribbon. Nothing happens until the section list has entries, so fillSectionCombo has to have
// filled it first.
void TMainFerlan5::UpdateSchematiqueItems()
{
    QComboBox* section = m_surfaces.sectionMax;
    TMDIChild* child = ActiveChild();
    if (!section || section->count() == 0 || !child)
        return;
    // setCurrentIndex and setEditText below emit change signals, so the flag marks them as an
    // update. The old value is restored rather than cleared, so a call nested in a larger update
    // does not end that update's protection.
    const bool inUpdate = m_inUpdateMenu;
    m_inUpdateMenu = true;
    const TTerminalItems items = TerminalItemsOf(child->FRecFer.Amont, child->CurTabIdxIsTab());
    const auto check = [this](const char* name, bool value) {
        if (QAction* a = Command(QString::fromLatin1(name))) {
            a->setCheckable(true);
            a->setChecked(value);
        }
    };
    check("ActSchemaBarreTerre", items.barreTerre);
    check("ActSchemaBornesCirs", items.bornesCirs);
    check("ActSchemaBornesAsso", items.bornesAsso);
    check("ActSchemaSurPE", items.surPE);
    // An index at or past the end is skipped and the box keeps its entry: with three entries, 0 to
    // 2 are selected and 3 is ignored.
    if (m_surfaces.typeBornes && items.typeBorne < m_surfaces.typeBornes->count())
        m_surfaces.typeBornes->setCurrentIndex(items.typeBorne);
    section->setEditText(items.sectionText);
    check("ActSchemaTextSymboles", child->FOptGen.OptGrids.UnifShowSymbText);
    check("ActSchemaNormeEN61082", child->FOptGen.OptGrids.UseEN61082);
    check("ActSchemaReplaceSymbEditeur", child->FOptGen.ReplaceSymbEditionAfr);
    UpdateAdvPanel1(child->ShowGrid());
    m_inUpdateMenu = inUpdate;
}

// Refills the section list from the project's loaded cables, or else from the catalogue named by
// its default cable maker. No project empties the list; a project still in tsInitialize leaves it
// alone.
void TMainFerlan5::fillSectionCombo(TMDIChild* child)
{
    QComboBox* section = m_surfaces.sectionMax;
    if (!section)
        return;
    if (!child) {
        section->clear();
        return;
    }
    if (child->DocState() == tsInitialize)
        return;
    QStringList items;
    try {
        if (child->FerCables) {
            items = child->FerCables->Sections().ListeSectNorme();
        } else {
            // An empty code names no catalogue: the program's default stays.
            QString code = child->FOptGen.OptDefValues.DefaultConstructeurCable.text().left(6).trimmed();
            // The text is cut to six characters before it is trimmed, so leading spaces count: two
            // spaces followed by ABCDEF give ABCD. A code that is not empty also becomes the
            // program's default for later callers.
            if (code.isEmpty())
                code = CodeFabricantCableDefaut();
            else
                SetCodeFabricantCableDefaut(code);
            // The catalogue returns one string with a CR LF between sections. Skipping empty parts
            // drops the blank entry a closing CR LF would leave: "1.5\r\n2.5\r\n" gives two items.
            items = TFerCables::GetListSecNorm(child, code, TAutorisation::sa_Autorise)
                        .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        }
    } catch (const std::exception&) {
        // The catalogue cannot be read: the list stays as it was.
        return;
    }
    // The list is cleared only once the new entries are in hand, so a failed read cannot leave it
    // empty.
    section->clear();
    section->addItems(items);
}

// Only docks directly under the project's frame count. A floating dock keeps that parent, so it is
// found too; a project in tsCreateNew gives an empty list.
QList<QDockWidget*> TMainFerlan5::toolWindowsOf(TMDIChild* child) const
{
    if (!child || child->DocState() == tsCreateNew)
        return {};
    auto* frame = qobject_cast<TProjectWindow*>(child->parent());
    return frame ? frame->findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly) : QList<QDockWidget*>{};
}

// Only floating docks are shown or hidden here, since docked ones go with their frame. No display
// option is written by this code: the options still say which windows to bring back on the next
// show.
void TMainFerlan5::showToolWindows(TMDIChild* child, bool show)
{
    for (QDockWidget* dock : toolWindowsOf(child)) {
        if (dock->isFloating()) {
            if (!show && dock->isVisible())
                dock->hide();
            else if (show && !dock->isVisible() && wantedBy(*dock, child->FOptGen.OptAffiche))
                dock->show();
        }
        // Done for docked windows too, because the caption depends on whether the dock floats and
        // on the setting, and either may have changed since the last pass.
        dock->setWindowTitle(MarkedToolCaption(dock->windowTitle(), dock->isFloating(), m_settings.HideInactiveTools,
                                               child->FileName()));
    }
}

// Last step after showToolWindows has run over the projects. `noted` is the project that was
// active before, because showing floating windows can bring another one to the front.
void TMainFerlan5::toolWindowsChanged(TMDIChild* noted)
{
    // The project that was active stays in front.
    if (noted && ActiveChild() != noted)
        if (QMdiSubWindow* sub = SubWindowOf(noted)) {
            // setActiveSubWindow triggers the MDI area's activation signals at once, so the flag
            // is up exactly for that call and marks the activation as the main window's own.
            m_activatingForm = true;
            m_mdi->setActiveSubWindow(sub);
            m_activatingForm = false;
        }
    if (!noted)
        return;
    // The checks are read from the project's options, not from the docks' visibility, so hiding a
    // floating window for a while does not change them.
    const TOptAffiche& aff = noted->FOptGen.OptAffiche;
    const auto check = [this](const char* name, bool value) {
        if (QAction* a = Command(QString::fromLatin1(name))) {
            a->setCheckable(true);
            a->setChecked(value);
        }
    };
    check("ActDispLibrary", aff.AvecBiblio);
    check("ActDispRapCalcul", aff.AvecRapportEx);
    check("ActDispResultat", aff.AvecResultats);
    check("ActDispCirInspector", aff.AvecInspecteurCir);
}

// Leaves only the active project's floating tool windows on screen. With A active and B open, A's
// wanted windows are shown and B's are hidden; with no active project, those of every project are
// hidden.
void TMainFerlan5::HideNoActiveTools()
{
    if (!m_settings.HideInactiveTools || ProjectWindows().isEmpty())
        return;
    // Taken before the loop, because showing or hiding windows can change which project is active.
    TMDIChild* noted = ActiveChild();
    for (TMDIChild* child : ProjectWindows())
        showToolWindows(child, child == noted);
    toolWindowsChanged(noted);
}

// Unlike HideNoActiveTools this ignores the HideInactiveTools setting, so it can bring the windows
// back after the setting is turned off. Windows whose display option is off stay hidden.
void TMainFerlan5::ShowNoActiveTools()
{
    if (ProjectWindows().isEmpty())
        return;
    TMDIChild* noted = ActiveChild();
    for (TMDIChild* child : ProjectWindows())
        showToolWindows(child, true);
    toolWindowsChanged(noted);
}

// The call is queued, so it runs from the event loop once the current activation or event is
// finished. The closing flags are tested when it runs, as they may have been raised since; Qt
// drops the call if this window is destroyed first.
void TMainFerlan5::PostHideInactiveToolWindows()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!m_appClosing && !m_destroying)
                HideNoActiveTools();
        },
        Qt::QueuedConnection);
}

// m_selCrbFrm owns the curves window and the projects hold plain pointers to it, so these are
// cleared before the reset; otherwise they would dangle.
void TMainFerlan5::forgetSelCrbFrm()
{
    TSelCrbFrm* old = m_selCrbFrm.get();
    if (!old)
        return;
    // No project keeps a reference to the window that goes.
    for (TMDIChild* child : ProjectWindows())
        if (child->SelCrbFrm == old)
            child->SelCrbFrm = nullptr;
    m_selCrbFrm.reset();
}

// The old window goes in every case, even when no new one follows. A new one needs a project, a
// checked ActDispSelectivite and a CreateSelCrbFrm that returns a window.
void TMainFerlan5::RecreateSelCrbFrm(TMDIChild* curDoc)
{
    forgetSelCrbFrm();
    QAction* show = Command(QStringLiteral("ActDispSelectivite"));
    if (!curDoc || !show || !show->isChecked() || !CreateSelCrbFrm)
        return;
    m_selCrbFrm = CreateSelCrbFrm(*curDoc);
    if (!m_selCrbFrm)
        return;
    curDoc->SelCrbFrm = m_selCrbFrm.get();
    m_selCrbFrm->SetRecCir(curDoc->CurrentCir());
}

// Hands the one curves window over to another project. The other projects' pointers are cleared
// first, so that at most one open project refers to it.
void TMainFerlan5::selCrbFrmFollows(TMDIChild* child)
{
    if (!m_selCrbFrm || !child)
        return;
    try {
        for (TMDIChild* other : ProjectWindows())
            if (other != child && other->SelCrbFrm == m_selCrbFrm.get())
                other->SelCrbFrm = nullptr;
        child->SelCrbFrm = m_selCrbFrm.get();
        // The window's project becomes the one in front.
        m_selCrbFrm->SetCurDoc(child);
        const TRecCir cir = child->CurrentCir();
        // A circuit without a reference is not passed on, so the window keeps the circuit it had.
        if (!cir.DataSais.RepCir.text().isEmpty())
            m_selCrbFrm->SetRecCir(cir);
    } catch (const std::exception&) {
        // The window is made again when it is needed.
        forgetSelCrbFrm();
    }
}

// Detaches a project from the curves window without destroying the window. Both directions are
// tested, since the project's pointer and the window's CurDoc are set separately.
void TMainFerlan5::selCrbFrmLetsGo(TMDIChild* child)
{
    if (!child)
        return;
    if (m_selCrbFrm && (child->SelCrbFrm == m_selCrbFrm.get() || m_selCrbFrm->CurDoc() == child))
        m_selCrbFrm->SetCurDoc(nullptr);
    child->SelCrbFrm = nullptr;
}

// Returns 1 when the text was handed to InsertFile, whatever came of it, and 0 when no project is
// active or wParam is not 1.
intptr_t TMainFerlan5::CopyData(uintptr_t wParam, const QString& text)
{
    if (!ActiveChild() || wParam != 1)
        return 0;
    InsertFile(text, false);
    return 1;
}

} // namespace fer
