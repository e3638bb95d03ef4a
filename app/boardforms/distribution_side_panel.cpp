/*
 * Moves a form's page list into a side panel that can be pinned, collapsed to a strip or floated
 * over the pages. Clicks on the pin, events caught by the filter, a polling timer and the splitter
 * all lead to Open, Collapse or MouseEnter, which share the floating flag and the three widths.
 * While floating, the panel is out of the layout and a placeholder stands in for it, so Open and
 * Collapse first go through Dock to put it back. The constructor builds the widgets, registers the
 * stored values and restores them last; SavePlacement has to be called for them to be written.
 */
#include "boardforms/distribution_side_panel.h"

#include "controls/items_panel.h"
#include "helpers/program_identity.h"
#include "platform/settings/settings_store.h"

#include <QBoxLayout>
#include <QCursor>
#include <QDialog>
#include <QEvent>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace fer {

// With the design values 174, 24 and 2 this gives Normal 174, Large 198 and Small 26.
TSidePanelWidths TSidePanelWidths::Of(int panelWidth, int stripWidth, int margins)
{
    TSidePanelWidths w;
    w.Normal = panelWidth;
    w.Large = panelWidth + stripWidth;
    w.Small = stripWidth + margins;
    return w;
}

namespace {

// The bar between the panel and the pages: dragged, it gives the panel's new width.
class TPanelSplitter : public QWidget {
public:
    TPanelSplitter(QWidget* panel, QWidget* parent) : QWidget(parent), FPanel(panel)
    {
        setFixedWidth(4);
        setCursor(Qt::SizeHorCursor);
    }
    std::function<void(int)> OnMoved;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        FStartX = e->globalPosition().x();
        FStartWidth = FPanel->width();
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        // A move event names no button of its own, so the held buttons are tested.
        if (!(e->buttons() & Qt::LeftButton) || !OnMoved)
            return;
        // The width is worked out from the press, not from the previous move, and in global
        // coordinates because the bar itself travels with the panel. Pressed at x 500 with a panel
        // of 174, a move to 530 gives 204; a move to 350 would give 24 and is held at 60.
        OnMoved(std::max(kMin, FStartWidth + int(e->globalPosition().x() - FStartX)));
    }

private:
    static constexpr int kMin = 60;
    QWidget* FPanel;
    double FStartX = 0;
    int FStartWidth = 0;
};

} // namespace

TDistributionSidePanel::TDistributionSidePanel(QDialog* form, QWidget* panelDistribution, QTabWidget* pages,
                                               TKprItemsPanel* items, const QString& suffix)
    : QObject(form), FForm(form), FPanelDistribution(panelDistribution), FPages(pages), FItems(items)
{
    setObjectName(QStringLiteral("SidePanel"));
    // The cast is unchecked: the panel's layout has to be a box layout that already contains
    // `pages`.
    auto* layout = static_cast<QBoxLayout*>(panelDistribution->layout());
    PnlTabs = new QWidget(panelDistribution);
    PnlTabs->setObjectName(QStringLiteral("PnlTabs") + suffix);
    auto* row = new QHBoxLayout(PnlTabs);
    // The left and right margins add up to kMargin even when it is odd (3 would give 1 and 2),
    // which is what the collapsed width, strip plus kMargin, counts on.
    row->setContentsMargins(kMargin / 2, kMargin / 2, kMargin - kMargin / 2, kMargin / 2);
    row->setSpacing(0);
    TabsPageControl = new QTabBar(PnlTabs);
    TabsPageControl->setObjectName(QStringLiteral("TabsPageControl"));
    TabsPageControl->setShape(QTabBar::RoundedWest);
    // The strip is a tab bar with a single tab, whose text ShowPageCaption fills in.
    TabsPageControl->addTab(QString());
    TabsPageControl->setFixedWidth(kStripWidth);
    TabsPageControl->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    row->addWidget(TabsPageControl, 0, Qt::AlignTop);
    JvPanel1 = new QWidget(PnlTabs);
    JvPanel1->setObjectName(QStringLiteral("JvPanel1"));
    auto* list = new QVBoxLayout(JvPanel1);
    list->setContentsMargins(0, 0, 0, 0);
    BtnTabs = new QToolButton(JvPanel1);
    BtnTabs->setObjectName(QStringLiteral("BtnTabs") + suffix);
    BtnTabs->setCheckable(true);
    BtnTabs->setChecked(true);
    BtnTabs->setText(QStringLiteral("«"));
    BtnTabs->setToolTip(tr("Épingler le panneau de navigation"));
    list->addWidget(BtnTabs, 0, Qt::AlignRight);
    // Any width limits the list had are lifted so that it follows the panel's width.
    items->setMinimumWidth(0);
    items->setMaximumWidth(QWIDGETSIZE_MAX);
    items->setParent(JvPanel1);
    // Changing a widget's parent hides it, so the list has to be shown again.
    items->setVisible(true);
    list->addWidget(items, 1);
    row->addWidget(JvPanel1, 1);
    auto* splitter = new TPanelSplitter(PnlTabs, panelDistribution);
    splitter->setObjectName(QStringLiteral("cxSplitter1"));
    splitter->OnMoved = [this](int width) { cxSplitter1Moved(width); };
    cxSplitter1 = splitter;
    layout->removeWidget(items);
    // The position is read once the list is out of the layout. If the list was at 0 and the pages
    // at 1, the pages are now at 0, and the panel, the splitter and the pages end up at 0, 1 and
    // 2.
    const int at = layout->indexOf(pages);
    layout->insertWidget(at, PnlTabs);
    layout->insertWidget(at + 1, cxSplitter1);
    // Kept hidden and outside the layout until MouseEnter swaps it in.
    FPlace = new QWidget(panelDistribution);
    FPlace->setObjectName(QStringLiteral("PlaceNavigation"));
    FPlace->hide();
    TimerCollapseNavigationPane = new QTimer(this);
    TimerCollapseNavigationPane->setObjectName(QStringLiteral("TimerCollapseNavigationPane"));
    TimerCollapseNavigationPane->setInterval(100);
    connect(TimerCollapseNavigationPane, &QTimer::timeout, this, [this] { MouseLeave(); });
    connect(BtnTabs, &QToolButton::clicked, this, [this] { BtnTabsClick(); });
    PnlTabs->installEventFilter(this);
    TabsPageControl->installEventFilter(this);
    items->installEventFilter(this);
    items->OnItemClick = [this](TKprItemsPanel*, int index) { return ItemsPanelItemClick(index); };
    // Keeps the strip right when the page changes by other means than the list.
    connect(pages, &QTabWidget::currentChanged, this, [this] { ShowPageCaption(); });

    FWidths = TSidePanelWidths::Of(kDesignWidth, kStripWidth, kMargin);
    // The panel has no maximum width yet, so this first call sets the width without resizing the
    // form.
    SetPanelWidth(FWidths.Normal, true);
    FStorage = std::make_unique<platform::TSettingsStore>(
        platform::HKEY::HKEY_CURRENT_USER, ProductRegKey + u'\\' + VersionKey + QStringLiteral("\\Options"));
    // The keys contain the component names, so forms with different suffixes keep separate values:
    // the suffix Board gives BtnTabsBoard_Down and PnlTabsBoard_Width.
    FStorage->AddBool(
        BtnTabs->objectName() + QStringLiteral("_Down"), true, [this](bool& down) { BtnTabs->setChecked(down); },
        [this] { return BtnTabs->isChecked(); });
    // A stored width of zero or less falls back to 174. The value is read back from the maximum
    // width, which setFixedWidth sets at once, whereas width() may lag until the layout has run.
    FStorage->AddInteger(
        PnlTabs->objectName() + QStringLiteral("_Width"), kDesignWidth,
        [this](int& width) { PnlTabs->setFixedWidth(width > 0 ? width : kDesignWidth); },
        [this] { return PnlTabs->maximumWidth(); });
    FormStorageRestorePlacement();
}

// Defined here because the header just declares TSettingsStore, and unique_ptr needs the complete
// type to delete it.
TDistributionSidePanel::~TDistributionSidePanel() = default;

// Sets the panel's width and moves the form's edge by the difference, splitter included.
// Collapsing a pinned panel of 174 goes from 178 (with the 4 of the splitter) to 26, so the form
// narrows by 152, and opening it again gives the 152 back.
void TDistributionSidePanel::SetPanelWidth(int width, bool splitter)
{
    // isHidden tells whether the splitter itself was hidden; isVisible would also be false while
    // the form is not yet on screen.
    const int before = PnlTabs->maximumWidth() + (cxSplitter1->isHidden() ? 0 : cxSplitter1->width());
    PnlTabs->setFixedWidth(width);
    cxSplitter1->setVisible(splitter);
    const int after = width + (splitter ? cxSplitter1->width() : 0);
    // The pages keep the width they have: the form follows the panel.
    if (before != after && before < QWIDGETSIZE_MAX)
        FForm->resize(FForm->width() + after - before, FForm->height());
}

// Undoes the swap made by MouseEnter; does nothing when the panel is not floating. The width is
// left at the floating one, for the caller to set.
void TDistributionSidePanel::Dock()
{
    if (!FFloating)
        return;
    TimerCollapseNavigationPane->stop();
    // Cleared before the widgets move, so that a focus loss caused by the change finds the panel
    // no longer floating and does not collapse it again.
    FFloating = false;
    auto* layout = static_cast<QBoxLayout*>(FPanelDistribution->layout());
    // replaceWidget hands back the layout item of the widget taken out, and the caller owns it.
    delete layout->replaceWidget(FPlace, PnlTabs);
    FPlace->hide();
    PnlTabs->setAutoFillBackground(false);
    FPanelDistribution->setUpdatesEnabled(true);
}

void TDistributionSidePanel::Open()
{
    Dock();
    JvPanel1->setVisible(true);
    TabsPageControl->setVisible(false);
    SetPanelWidth(FWidths.Normal, true);
}

void TDistributionSidePanel::Collapse()
{
    Dock();
    JvPanel1->setVisible(false);
    TabsPageControl->setVisible(true);
    SetPanelWidth(FWidths.Small, false);
    FPanelDistribution->setUpdatesEnabled(true);
}

void TDistributionSidePanel::BtnTabsClick()
{
    FPanelDistribution->setUpdatesEnabled(true);
    if (BtnTabs->isChecked())
        Open();
    else
        Collapse();
}

void TDistributionSidePanel::MouseEnter()
{
    // Enter events also come while the panel already floats, is pinned or belongs to a form in the
    // background; none of these may open it.
    if (FFloating || BtnTabs->isChecked() || !FForm->isActiveWindow())
        return;
    // Painting is held back until the swap is complete, so the half-done layouts are not seen.
    FPanelDistribution->setUpdatesEnabled(false);
    // Taken before the swap: out of the layout, the panel has to be placed by hand at the same
    // corner and height.
    const QRect at = PnlTabs->geometry();
    // The pages keep their place; the panel opens over them.
    FPlace->setFixedWidth(FWidths.Small);
    auto* layout = static_cast<QBoxLayout*>(FPanelDistribution->layout());
    delete layout->replaceWidget(PnlTabs, FPlace);
    FPlace->show();
    FFloating = true;
    JvPanel1->show();
    TabsPageControl->hide();
    // A child widget paints no background by default, so the pages would show through the floating
    // panel.
    PnlTabs->setAutoFillBackground(true);
    PnlTabs->setFixedWidth(FWidths.Large);
    PnlTabs->setGeometry(at.x(), at.y(), FWidths.Large, at.height());
    PnlTabs->raise();
    FPanelDistribution->setUpdatesEnabled(true);
    // The list needs the focus for its loss to reach ItemsPanelExit, which collapses the panel.
    FItems->setFocus();
    TimerCollapseNavigationPane->start();
}

// Called by the Leave event and every 100 ms by the timer. The cursor's actual position decides:
// with the panel 198 wide and margins of 1, x from 1 to 196 counts as inside and keeps it open.
void TDistributionSidePanel::MouseLeave()
{
    if (BtnTabs->isChecked() || !FFloating)
        return;
    const QMargins m = PnlTabs->layout()->contentsMargins();
    const QRect inside = PnlTabs->rect().adjusted(m.left(), m.top(), -m.left(), -m.top());
    if (inside.contains(PnlTabs->mapFromGlobal(QCursor::pos())))
        return;
    TimerCollapseNavigationPane->stop();
    Collapse();
}

bool TDistributionSidePanel::ItemsPanelItemClick(int index)
{
    // A null entry or an object that is not a widget both give null here, and the click is
    // refused.
    auto* page = qobject_cast<QWidget*>(FItems->Objects(index));
    if (!page)
        return false;
    if (FPages->currentWidget() != page)
        FPages->setCurrentWidget(page);
    // Needed for a click on the page already shown, which raises no currentChanged.
    ShowPageCaption();
    if (!BtnTabs->isChecked())
        Collapse();
    return true;
}

// Collapse hides the list and may itself take the focus away; Dock has by then cleared the
// floating flag, so that second call ends here.
void TDistributionSidePanel::ItemsPanelExit()
{
    if (!BtnTabs->isChecked() && FFloating)
        Collapse();
}

// Keeps the pinned and floating widths in step with the drag: 204 gives Normal 204 and Large 228.
// The collapsed width does not depend on it.
void TDistributionSidePanel::cxSplitter1Moved(int width)
{
    SetPanelWidth(width, true);
    FWidths.Normal = width;
    FWidths.Large = width + kStripWidth;
}

void TDistributionSidePanel::ShowPageCaption()
{
    const int page = FPages->currentIndex();
    TabsPageControl->setTabText(0, page >= 0 ? FPages->tabText(page) : QString());
}

void TDistributionSidePanel::FormStorageRestorePlacement()
{
    // Runs the setters registered in the constructor, so the pin and the panel's width are in
    // place before the lines below read them.
    FStorage->RestoreValues();
    FWidths = TSidePanelWidths::Of(PnlTabs->maximumWidth(), kStripWidth, kMargin);
    Collapse();
    if (BtnTabs->isChecked())
        Open();
}

// The store reads the width from the panel itself, which may be collapsed (26) or floating (198);
// the pinned width is put back first so that it is the one written.
void TDistributionSidePanel::FormStorageBeforeSavePlacement()
{
    Dock();
    PnlTabs->setFixedWidth(FWidths.Normal);
}

void TDistributionSidePanel::SavePlacement()
{
    FormStorageBeforeSavePlacement();
    FStorage->SaveValues();
}

// Watches without swallowing: the handlers run and the event still goes on to its widget.
bool TDistributionSidePanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter && (watched == PnlTabs || watched == TabsPageControl))
        MouseEnter();
    else if (event->type() == QEvent::Leave && watched == PnlTabs)
        MouseLeave();
    else if (watched == FItems && event->type() == QEvent::FocusOut)
        ItemsPanelExit();
    else if (watched == FItems && event->type() == QEvent::MouseButtonPress)
        FTabsPageControlPressed = true;
    return QObject::eventFilter(watched, event);
}

} // namespace fer
