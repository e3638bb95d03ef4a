#pragma once
// The side navigation panel of a distribution form (board, LV/LV transformer,
// busbar trunking): the list of the form's pages beside them, pinned open or
// collapsed to a strip that names the page shown. Collapsed, it floats open
// over the pages while the mouse is on it. The pin and the pinned width are
// kept between forms in the program's settings ("Options").
#include <QObject>
#include <QString>
#include <memory>

class QDialog;
class QTabBar;
class QTabWidget;
class QTimer;
class QToolButton;
class QWidget;

namespace platform {
class TSettingsStore;
}

namespace fer {

class TKprItemsPanel;

// The panel's three widths: collapsed (the strip and the panel's side
// margins), pinned open, floating open (the pinned width and the strip).
struct TSidePanelWidths {
    int Small = 0;
    int Normal = 0;
    int Large = 0;
    // The widths once the panel is `panelWidth` wide with its list open.
    static TSidePanelWidths Of(int panelWidth, int stripWidth, int margins);
};

class TDistributionSidePanel : public QObject {
public:
    // `suffix` names the components ("Board": PnlTabsBoard, BtnTabsBoard).
    // The list `items` moves into the panel, which takes the place it had in
    // `panelDistribution`, before `pages`.
    TDistributionSidePanel(QDialog* form, QWidget* panelDistribution, QTabWidget* pages, TKprItemsPanel* items,
                           const QString& suffix);
    ~TDistributionSidePanel() override;

    static constexpr int kStripWidth = 24;
    static constexpr int kDesignWidth = 174; // the panel's width at design, list open
    static constexpr int kMargin = 2;

    QWidget* PnlTabs = nullptr;
    QToolButton* BtnTabs = nullptr;     // down: the panel stays open
    QWidget* JvPanel1 = nullptr;        // the pin and the list
    QTabBar* TabsPageControl = nullptr; // the strip of the collapsed panel
    QWidget* cxSplitter1 = nullptr;
    QTimer* TimerCollapseNavigationPane = nullptr;
    TSidePanelWidths FWidths;
    bool FTabsPageControlPressed = false;

    bool Floating() const { return FFloating; }
    // Pinned beside the pages, or collapsed to the strip; the form's width
    // changes by the panel's, the pages keep theirs.
    void Open();
    void Collapse();
    // The pin: open or collapsed by its state.
    void BtnTabsClick();
    // The mouse on the collapsed panel of the active form: it floats open.
    void MouseEnter();
    // The mouse off the floating panel (its bounds less its margins): it collapses.
    void MouseLeave();
    // A page chosen in the list: shown, its caption on the strip; the panel
    // collapses unless pinned. False for an item without page.
    bool ItemsPanelItemClick(int index);
    void ItemsPanelExit();
    // The splitter dragged the panel to `width`.
    void cxSplitter1Moved(int width);
    // The strip names the page shown.
    void ShowPageCaption();
    // The stored pin and width (the panel collapsed, then opened when pinned),
    // and the store written (the pinned width).
    void FormStorageRestorePlacement();
    void FormStorageBeforeSavePlacement();
    void SavePlacement();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetPanelWidth(int width, bool splitter);
    void Dock();
    QDialog* FForm;
    QWidget* FPanelDistribution;
    QTabWidget* FPages;
    TKprItemsPanel* FItems;
    QWidget* FPlace = nullptr; // holds the panel's place while it floats
    bool FFloating = false;
    std::unique_ptr<platform::TSettingsStore> FStorage;
};

} // namespace fer
