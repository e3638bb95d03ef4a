#pragma once
// The panel of the circuit sheet's navigation tree ("PnlTabsCir"): pinned
// open by its button "BtnTabsCir", or collapsed to a narrow strip that widens
// while the pointer is over it. The pinned state and width are kept with the
// sheet's options ("Options\" of the main window's storage).
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QTimer;
class QToolButton;
class QTreeWidget;

namespace platform {
class TSettingsStore;
}

namespace fer {

struct TAppRegistryStorage;

// The pinned width restored: the stored one, or with none stored (0) the
// panel's designed width less the collapsed strip.
int PnlTabsCirWidthRestore(int stored, int panelWidth, int smallWidth);
// Whether the pointer, in the panel's client coordinates, has left the panel
// (its bounds less the left and top margins).
bool PointerOutside(const QPoint& pointer, const QRect& bounds, int marginLeft, int marginTop);

class TNavigationPane : public QWidget {
public:
    TNavigationPane(QWidget* parent, QTreeWidget* tree, const TAppRegistryStorage& storage);
    ~TNavigationPane() override;

    QToolButton* BtnTabsCir = nullptr; // down: pinned open
    QLabel* cxTabSheet1 = nullptr;     // the caption of the node chosen
    QTreeWidget* ItemsPanel = nullptr;

    bool Pinned() const;
    bool Collapsed() const { return FCollapsed; }
    int NormalWidth() const { return FPnlTabsNormalWidth; }
    int SmallWidth() const { return FPnlTabsSmallWidth; }
    int LargeWidth() const { return FPnlTabsNormalWidth + FPnlTabsSmallWidth; }

    void PnlTabsCirMouseEnter();
    void PnlTabsCirMouseLeave();
    void TimerCollapseNavigationPaneTimer();
    // Collapsed unless pinned (after a node was chosen, or the tree left).
    void ReplieOnglets();
    void ItemsPanelExit();

    void Restore();
    void Save();

    // Whether the sheet is the active window (the panel widens only then).
    std::function<bool()> SheetActive;
    // Where the pointer is, on the screen.
    std::function<QPoint()> PointerPos;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Collapse();
    void Pin(bool pinned);
    bool FCollapsed = false;
    int FPnlTabsNormalWidth = 0;
    int FPnlTabsSmallWidth = 0;
    QTimer* FTimer = nullptr;
    std::unique_ptr<platform::TSettingsStore> FStore;
};

} // namespace fer
