/*
 * Builds a tool box of five pages and routes what the user does there to callbacks that the owner
 * sets. The handlers wired in the constructor read m_mode when they run, so a mode change needs no
 * new wiring. The pads are cleared and filled again through FillStyles and FillBlocks after a size
 * change, a drop, or a block deleted or renamed, which is why FirstInit belongs after those
 * callbacks are set. A thumbnail view gets its folder when its group opens, from the members that
 * SetThumbFolders stores.
 */
#include "boarddiagram/symbol_tools.h"

#include "boarddiagram/diagram_thumbnails.h"
#include "boarddiagram/format_images_dialog.h"
#include "boarddiagram/launch_pad.h"
#include "controls/cir_button.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/modal_dialogs.h"
#include "services/main_window_services.h"

#include <QAction>
#include <QApplication>
#include <QActionGroup>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QToolBox>
#include <QVBoxLayout>

#include <memory>

namespace fer {

const QStringList& SymbGroupCaptions()
{
    static const QStringList captions = {QStringLiteral("Symboles"), QStringLiteral("Styles de circuits"),
                                         QStringLiteral("Blocs de circuits"), QStringLiteral("Schémas annexes"),
                                         QStringLiteral("Formes")};
    return captions;
}

// An index outside the family list gives the bare caption; QTabBar reports -1 when it has no
// current tab, and that value arrives here through TabControlsChange.
QString SymbolsGroupCaption(int family)
{
    const QStringList& families = PaletteFamilyCaptions();
    if (family < 0 || family >= families.size())
        return SymbGroupCaptions().at(0);
    return SymbGroupCaptions().at(0) + QStringLiteral(" [") + families.at(family) + QLatin1Char(']');
}

// Takes plain values and touches no widget, so the menu rules can be checked without a window. The
// Forms group sets no flag, which leaves just the size and selection submenus.
TSymbToolsPopup SymbToolsPopupItems(TSymbGroup active, bool styleCommandAvailable, bool buttonUnderPointer)
{
    TSymbToolsPopup p;
    p.editStyles = active == TSymbGroup::Styles && styleCommandAvailable;
    p.symbolProperties = active == TSymbGroup::Symboles;
    p.deleteBlock = p.renameBlock = active == TSymbGroup::Blocs && buttonUnderPointer;
    p.editDiagram = p.diagramFormat = active == TSymbGroup::Schemas;
    return p;
}

namespace {

// A group's page: its content filling it.
QWidget* Page(QWidget* parent, std::initializer_list<QWidget*> content)
{
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : content)
        if (w)
            layout->addWidget(w);
    return page;
}

} // namespace

TFrmSymbTools::TFrmSymbTools(QComboBox* styleSelector, QWidget* parent, const void* owner) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmSymbToolsPanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    m_nav = new QToolBox(this);
    m_nav->setObjectName(QStringLiteral("dxNavBar1"));
    layout->addWidget(m_nav);

    m_palette = new TSymbPanel(this, owner);
    m_styles = new TLaunchPadCir(QStringLiteral("LaunchPadStyles"), owner, this);
    m_blocks = new TLaunchPadCir(QStringLiteral("LaunchPadBlocs"), owner, this);
    m_thumbSchema = new TThumbView(QStringLiteral("ThumbSchema"), true, this);
    m_thumbForms = new TThumbView(QStringLiteral("ThumbForms"), false, this);
    // An explicitly hidden widget stays hidden when a layout takes it over, so the selector is
    // shown before it moves into its page.
    if (styleSelector)
        styleSelector->show();
    // The pages go in following the order of TSymbGroup: ActiveGroup and groupChanged read the
    // page index as a group, and TabControlsChange renames page 0. A page inserted or moved here
    // needs the same change in the enum and the captions.
    m_nav->addItem(Page(m_nav, {m_palette}), SymbGroupCaptions().at(0));
    m_nav->addItem(Page(m_nav, {styleSelector, m_styles->Scroller()}), SymbGroupCaptions().at(1));
    m_nav->addItem(Page(m_nav, {m_blocks->Scroller()}), SymbGroupCaptions().at(2));
    m_nav->addItem(Page(m_nav, {m_thumbSchema}), SymbGroupCaptions().at(3));
    m_nav->addItem(Page(m_nav, {m_thumbForms}), SymbGroupCaptions().at(4));
    connect(m_nav, &QToolBox::currentChanged, this, &TFrmSymbTools::groupChanged);
    connect(m_palette->Tabs(), &QTabBar::currentChanged, this, &TFrmSymbTools::TabControlsChange);

    // Captures this and not the mode, so the pads and thumbnails get the current mode each time
    // they ask.
    const auto dragMode = [this] { return m_mode == TDrawingSymb::dsm_Drag; };
    for (TLaunchPadCir* pad : {m_styles, m_blocks}) {
        pad->DragMode = dragMode;
        // A click in drag mode is dropped here, while the end of a drag below is passed on in
        // either mode.
        pad->OnButtonClick = [this](TCirButton* b) {
            if (m_mode == TDrawingSymb::dsm_Click && OnPadButtonClick)
                OnPadButtonClick(b);
        };
        pad->OnEndDrag = [this](TCirButton*) {
            if (OnEndDrag)
                OnEndDrag();
        };
        pad->AcceptsCircuits = [this](const TCirsDragObject& c) { return AcceptsCircuits && AcceptsCircuits(c); };
    }
    // The pad is refilled after the handler has run, so that what the handler stored can show.
    m_blocks->OnCircuitsDropped = [this](const TCirsDragObject& c) {
        if (OnCircuitsToBlock)
            OnCircuitsToBlock(c);
        InitLPCShemaType();
    };
    m_styles->OnCircuitsDropped = [this](const TCirsDragObject& c) {
        if (OnCircuitsToStyles)
            OnCircuitsToStyles(c);
        InitLPCStyles();
    };
    for (TThumbView* view : {m_thumbSchema, m_thumbForms}) {
        view->DragMode = dragMode;
        view->OnOpen = [this](const QString& file) {
            if (m_mode == TDrawingSymb::dsm_Click && OnThumbnailOpen && !file.isEmpty())
                OnThumbnailOpen(file);
        };
    }
    // One popup menu for the palette, the pads and the thumbnails.
    for (QWidget* w : std::initializer_list<QWidget*>{m_palette->Grid(), m_palette->Tabs(), m_styles->Scroller(),
                                                      m_blocks->Scroller(), m_thumbSchema, m_thumbForms}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        // The signal gives the point in the coordinates of w, hence the capture of w;
        // PopupMenuPopup wants global ones.
        connect(w, &QWidget::customContextMenuRequested, this,
                [this, w](const QPoint& at) { PopupMenuPopup(w->mapToGlobal(at)); });
    }
    m_palette->SetDrawSymbMode(m_mode);
    TabControlsChange(0);
    // The presses reach the window's children first: they are watched from the application.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

// Installed on the application, it sees events of other objects too, so the cheap type test comes
// first. Returning true swallows the press before the child under the pointer reacts.
bool TFrmSymbTools::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // isAncestorOf stops at window borders, so a press in the popup menu, a window of its own,
        // is not held back.
        if (widget && (widget == this || isAncestorOf(widget))) {
            TMainWindowServices* main = MainWindowServices();
            if (main && main->GetIsDlgEnCours()) {
                main->PostRameneDialogues();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFrmSymbTools::FirstInit(bool largeSymbols, bool dragMode)
{
    SetDrawSymbMode(dragMode ? TDrawingSymb::dsm_Drag : TDrawingSymb::dsm_Click);
    // m_size starts at kSmallSymbolSize, so a first call for small symbols would meet the equality
    // test in SetSizeSymb and leave the pads unfilled. Zero matches neither size and forces the
    // full pass.
    m_size = 0;
    SetSizeSymb(largeSymbols ? kLargeSymbolSize : kSmallSymbolSize);
}

void TFrmSymbTools::SetSizeSymb(int size)
{
    if (size == m_size)
        return;
    // Stored before the refills because both read m_size. A size of 50 gives the pads 25 as
    // FTailleSymb and the thumbnails 100; 32 gives 16 and 64.
    m_size = size;
    m_palette->SetSizeSymb(size);
    InitLPCShemaType();
    InitLPCStyles();
    m_thumbSchema->SetThumbSize(2 * size);
    m_thumbForms->SetThumbSize(2 * size);
}

void TFrmSymbTools::SetDrawSymbMode(TDrawingSymb mode)
{
    m_mode = mode;
    m_palette->SetDrawSymbMode(mode);
}

TSymbGroup TFrmSymbTools::ActiveGroup() const { return TSymbGroup(std::max(0, m_nav->currentIndex())); }

void TFrmSymbTools::SetActiveGroup(TSymbGroup group) { m_nav->setCurrentIndex(int(group)); }

void TFrmSymbTools::TabControlsChange(int family) { m_nav->setItemText(0, SymbolsGroupCaption(family)); }

void TFrmSymbTools::InitLPCStyles()
{
    // An unset callback counts as active. Returning before Clear keeps the buttons that are there.
    if (StylesOfActiveProject && !StylesOfActiveProject())
        return;
    m_styles->Clear();
    m_styles->FTailleSymb = m_size / 2;
    if (FillStyles)
        FillStyles(*m_styles, m_size);
}

void TFrmSymbTools::InitLPCShemaType()
{
    m_blocks->Clear();
    m_blocks->FTailleSymb = m_size / 2;
    if (FillBlocks)
        FillBlocks(*m_blocks, m_size);
}

void TFrmSymbTools::SetThumbFolders(const QString& diagrams, const QString& forms, const QString& filter)
{
    m_diagramsFolder = diagrams;
    m_formsFolder = forms;
    m_filter = filter;
    m_thumbSchema->SetFilter(filter);
    m_thumbForms->SetFilter(filter);
    // Replays the group change for the page already open, since no signal would come for it. When
    // neither thumbnail group is open nothing is loaded, and the stored folders wait.
    groupChanged(m_nav->currentIndex());
}

void TFrmSymbTools::UpdateThumbview() { m_thumbSchema->SetFolder(m_diagramsFolder, true); }

void TFrmSymbTools::groupChanged(int index)
{
    // A thumbnail view takes the folder set when its group opens.
    if (index == int(TSymbGroup::Schemas))
        m_thumbSchema->SetFolder(m_diagramsFolder);
    else if (index == int(TSymbGroup::Forms))
        m_thumbForms->SetFolder(m_formsFolder);
}

void TFrmSymbTools::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Wider than high: the palette's tabs go below it, else on its right.
    m_palette->SetAlignBibliot(width() > height());
    m_styles->RelayoutKeepingScroll();
    m_blocks->RelayoutKeepingScroll();
}

void TFrmSymbTools::PopupMenuPopup(const QPoint& global)
{
    const TSymbGroup group = ActiveGroup();
    // Reset first, so that a button found by an earlier popup is not taken for the current one. It
    // stays -1 for the groups without a pad.
    CurButtonIndex = -1;
    TLaunchPadCir* pad = group == TSymbGroup::Styles ? m_styles : group == TSymbGroup::Blocs ? m_blocks : nullptr;
    if (pad)
        CurButtonIndex = pad->IndexButtonAtPos(pad->mapFromGlobal(global));
    QAction* styleCommand = StyleCommand ? StyleCommand() : nullptr;
    const TSymbToolsPopup items = SymbToolsPopupItems(
        group, styleCommand && styleCommand->isVisible() && styleCommand->isEnabled(), CurButtonIndex >= 0);

    QMenu menu(this);
    // The shared action itself goes into the menu and fires its own handlers when chosen, so no
    // branch below deals with it. The flag implies a non-null command.
    if (items.editStyles)
        menu.addAction(styleCommand);
    QMenu* size = menu.addMenu(QStringLiteral("Taille des symboles"));
    QAction* small = size->addAction(QStringLiteral("Petite"));
    QAction* large = size->addAction(QStringLiteral("Grande"));
    QMenu* selection = menu.addMenu(QStringLiteral("Sélection"));
    QAction* click = selection->addAction(QStringLiteral("Par simple clic"));
    QAction* drag = selection->addAction(QStringLiteral("Par Glissé-Déposé"));
    for (QAction* a : {small, large, click, drag})
        a->setCheckable(true);
    small->setChecked(m_size != kLargeSymbolSize);
    large->setChecked(m_size == kLargeSymbolSize);
    click->setChecked(m_mode == TDrawingSymb::dsm_Click);
    drag->setChecked(m_mode == TDrawingSymb::dsm_Drag);
    // Items not shown stay null. The null test on chosen comes before the comparisons, so a null
    // item can match nothing.
    QAction* properties = items.symbolProperties ? menu.addAction(QStringLiteral("Propriétés du symbole")) : nullptr;
    QAction* deleteBlock = items.deleteBlock ? menu.addAction(QStringLiteral("Effacer le bloc")) : nullptr;
    QAction* renameBlock = items.renameBlock ? menu.addAction(QStringLiteral("Renommer le bloc")) : nullptr;
    QAction* editDiagram = items.editDiagram ? menu.addAction(QStringLiteral("Editer le schéma")) : nullptr;
    QAction* format = items.diagramFormat ? menu.addAction(QStringLiteral("Format des schémas annexes")) : nullptr;

    // exec runs its own event loop, in which the pads may be refilled while the menu is open. That
    // is why the branches for blocks test CurButtonIndex against Count again.
    QAction* chosen = menu.exec(global);
    if (!chosen)
        return;
    if (chosen == small || chosen == large) {
        if (OnSizeChosen)
            OnSizeChosen(chosen == large);
        SetSizeSymb(chosen == large ? kLargeSymbolSize : kSmallSymbolSize);
    } else if (chosen == click || chosen == drag) {
        if (OnModeChosen)
            OnModeChosen(chosen == drag);
        SetDrawSymbMode(chosen == drag ? TDrawingSymb::dsm_Drag : TDrawingSymb::dsm_Click);
    } else if (chosen == properties) {
        m_palette->ShowCurSymb();
    } else if (chosen == deleteBlock && CurButtonIndex >= 0 && CurButtonIndex < m_blocks->Count()) {
        const TCirButton* b = m_blocks->Button(CurButtonIndex);
        // The handler gets the block's BtnIndex, not its place in the pad. The pad is refilled if
        // the handler reports a change, but the remembered index is dropped either way.
        if (OnDeleteBlock && OnDeleteBlock(b->BtnIndex, b->toolTip()))
            InitLPCShemaType();
        CurButtonIndex = -1;
    } else if (chosen == renameBlock && CurButtonIndex >= 0 && CurButtonIndex < m_blocks->Count()) {
        if (OnRenameBlock && OnRenameBlock(m_blocks->Button(CurButtonIndex)->BtnIndex)) {
            InitLPCShemaType();
            CurButtonIndex = -1;
        }
    } else if (chosen == editDiagram) {
        if (const QString file = m_thumbSchema->SelectedFile(); !file.isEmpty() && OnEditDiagram)
            OnEditDiagram(file);
    } else if (chosen == format) {
        formatImages();
    }
}

// Cancelling leaves the format, the filter and the view untouched. On acceptance the new format is
// handed out first and the filter derived from it; the filter must reach the view before the
// rescan, which would otherwise run with the old one.
void TFrmSymbTools::formatImages()
{
    auto dlg = std::make_unique<TFormatImagesFrm>(DiagramFormat ? DiagramFormat() : QString(), this);
    if (platform::ExecDialog(*dlg) != QDialog::Accepted)
        return;
    const QString format = dlg->ChosenFormat();
    if (SetDiagramFormat)
        SetDiagramFormat(format);
    // The standard diagrams are scanned again with the new filter; the forms keep theirs.
    m_filter = DiagramFilterOf(format);
    m_thumbSchema->SetFilter(m_filter);
    UpdateThumbview();
}

} // namespace fer
