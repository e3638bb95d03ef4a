/*
 * Builds a side pane around an existing tree and switches it between full width and a narrow
 * strip. The check button holds the pinned state; while it is up, pointer entry opens the pane,
 * and pointer exit, a timer or the tree's loss of focus folds it. Restore and Save pass the button
 * state and the width through the settings store.
 */
#include "circuitsheet/navigation_pane.h"

#include "platform/settings/settings_store.h"
#include "services/fatal_quit.h"

#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace fer {

namespace {

// The designed width of the open panel and of its collapsed strip.
constexpr int kDesignedWidth = 220;
constexpr int kStripWidth = 28;

} // namespace

int PnlTabsCirWidthRestore(int stored, int panelWidth, int smallWidth)
{
    // With nothing stored, 220 and 28 give 192, to which LargeWidth adds the strip again.
    return stored != 0 ? stored : panelWidth - smallWidth;
}

bool PointerOutside(const QPoint& pointer, const QRect& bounds, int marginLeft, int marginTop)
{
    // Only the left and top edges move inwards: with margins of 2, a pointer at x = 1 is already
    // outside.
    return !bounds.adjusted(marginLeft, marginTop, 0, 0).contains(pointer);
}

TNavigationPane::TNavigationPane(QWidget* parent, QTreeWidget* tree, const TAppRegistryStorage& storage)
    : QWidget(parent), ItemsPanel(tree),
      FStore(std::make_unique<platform::TSettingsStore>(storage.Root, storage.Path + QStringLiteral("\\Options\\")))
{
    setObjectName(QStringLiteral("PnlTabsCir"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* header = new QHBoxLayout;
    cxTabSheet1 = new QLabel(this);
    cxTabSheet1->setObjectName(QStringLiteral("cxTabSheet1"));
    BtnTabsCir = new QToolButton(this);
    BtnTabsCir->setObjectName(QStringLiteral("BtnTabsCir"));
    BtnTabsCir->setCheckable(true);
    BtnTabsCir->setChecked(true);
    BtnTabsCir->setText(QStringLiteral("⇔"));
    BtnTabsCir->setToolTip(QStringLiteral("Épingler le panneau de navigation"));
    header->addWidget(cxTabSheet1, 1);
    header->addWidget(BtnTabsCir);
    layout->addLayout(header);
    tree->setParent(this);
    tree->setMaximumWidth(QWIDGETSIZE_MAX);
    layout->addWidget(tree, 1);
    FPnlTabsSmallWidth = kStripWidth;
    FPnlTabsNormalWidth = kDesignedWidth - kStripWidth;
    setFixedWidth(LargeWidth());
    FTimer = new QTimer(this);
    FTimer->setInterval(100);
    connect(FTimer, &QTimer::timeout, this, &TNavigationPane::TimerCollapseNavigationPaneTimer);
    // Connected after the initial setChecked and once the timer exists, because Pin stops that
    // timer.
    connect(BtnTabsCir, &QToolButton::toggled, this, [this](bool down) { Pin(down); });
    tree->installEventFilter(this);
    SheetActive = [this] { return window()->isActiveWindow(); };
    PointerPos = [] { return QCursor::pos(); };
    // Loading this value can toggle the button and so run Pin, possibly before the stored width is
    // known.
    FStore->AddBool(
        QStringLiteral("BtnTabsCir_Down"), true, [this](bool& down) { BtnTabsCir->setChecked(down); },
        [this] { return BtnTabsCir->isChecked(); });
    FStore->AddInteger(
        QStringLiteral("PnlTabsCir_Width"), 0,
        [this](int& stored) { FPnlTabsNormalWidth = PnlTabsCirWidthRestore(stored, kDesignedWidth, FPnlTabsSmallWidth); },
        [this] { return FPnlTabsNormalWidth; });
}

TNavigationPane::~TNavigationPane() = default;

bool TNavigationPane::Pinned() const { return BtnTabsCir->isChecked(); }

void TNavigationPane::Pin(bool pinned)
{
    FTimer->stop();
    if (pinned) {
        FCollapsed = false;
        ItemsPanel->show();
        cxTabSheet1->show();
        setFixedWidth(LargeWidth());
    } else {
        Collapse();
    }
}

void TNavigationPane::Collapse()
{
    FTimer->stop();
    FCollapsed = true;
    ItemsPanel->hide();
    cxTabSheet1->hide();
    setFixedWidth(FPnlTabsSmallWidth);
}

void TNavigationPane::PnlTabsCirMouseEnter()
{
    // A pinned pane is already open, and an inactive sheet must not have its focus taken by a
    // passing pointer.
    if (Pinned() || !SheetActive())
        return;
    FCollapsed = false;
    setFixedWidth(LargeWidth());
    cxTabSheet1->show();
    ItemsPanel->show();
    // With the focus in the tree, leaving it by keyboard or click raises the FocusOut that folds
    // the pane.
    ItemsPanel->setFocus();
    // From here the pointer is tested every 100 ms, so the pane folds even if the leave event
    // found the pointer still inside. Collapse and Pin stop the timer.
    FTimer->start();
}

void TNavigationPane::PnlTabsCirMouseLeave()
{
    if (Pinned() || FCollapsed)
        return;
    const QMargins m = layout()->contentsMargins();
    // The pointer is given in screen coordinates and must be mapped to the pane before the test.
    if (PointerOutside(mapFromGlobal(PointerPos()), rect(), m.left(), m.top()))
        Collapse();
}

void TNavigationPane::TimerCollapseNavigationPaneTimer() { PnlTabsCirMouseLeave(); }

void TNavigationPane::ReplieOnglets()
{
    if (!Pinned())
        Collapse();
}

void TNavigationPane::ItemsPanelExit() { ReplieOnglets(); }

void TNavigationPane::Restore()
{
    FStore->RestoreValues();
    // Applied explicitly since the button signals only a change of state: a restored width would
    // otherwise not show when the button stays down.
    Pin(Pinned());
}

void TNavigationPane::Save() { FStore->SaveValues(); }

void TNavigationPane::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    PnlTabsCirMouseEnter();
}

void TNavigationPane::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    PnlTabsCirMouseLeave();
}

bool TNavigationPane::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ItemsPanel && event->type() == QEvent::FocusOut)
        ItemsPanelExit();
    // The focus event is only observed, so the tree still handles it.
    return QWidget::eventFilter(watched, event);
}

} // namespace fer
