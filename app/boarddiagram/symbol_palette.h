#pragma once
// The symbol palette of the library tool window: the project's symbols by
// family (one tab each), drawn in square cells; a click on a symbol (or its
// drag, in drag mode) puts it on the board diagram's active cell.
#include <QMimeData>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class QTabBar;
class QTableWidget;

namespace fer {

class TSymboles;
class TSymbole;

// The eight families' captions, tab by tab.
const QStringList& PaletteFamilyCaptions();
// The GUIDs of the symbols of family `family` in library order (a
// protection of kind 16 or more is a command: family 7).
std::vector<QString> PaletteFamily(const TSymboles& library, int family);
// The cell (column, row; 0-based) of member k, `maxCells` a line: along the
// rows with the tabs on the right, down the columns with them at the bottom.
QPoint PaletteCell(int k, int maxCells, bool alongRows);
// The rows and columns that hold `members` (one at least each way).
QPoint PaletteShape(int members, int maxCells, bool alongRows);
// The hint of a symbol: "Identifiant : …\rType : …\rGenre : …\rComplément : …",
// its comment on a line of its own, then "|"; empty for a symbol without id.
QString PaletteHint(const TSymbole& symbol);

// A symbol dragged from the palette of a project window: its GUID, and the
// project window (as a tag) the palette belongs to.
class TSymbolDragObject : public QMimeData {
    Q_OBJECT
public:
    static constexpr const char* kMimeType = "application/x-ferlan-symbol";
    TSymbolDragObject(const QString& guid, const void* owner);
    QString Guid;
    const void* Owner;
};

// A circuit style dragged from the launch pad of a project window: its name,
// and the project window (as a tag) the pad belongs to.
class TStyleDragObject : public QMimeData {
    Q_OBJECT
public:
    static constexpr const char* kMimeType = "application/x-ferlan-circuit-style";
    TStyleDragObject(const QString& style, const void* owner);
    QString Style;
    const void* Owner;
};

enum class TDrawingSymb { dsm_Click, dsm_Drag };

class TSymbPanel : public QWidget {
    Q_OBJECT
public:
    // `owner` tags the drags (the project window).
    TSymbPanel(QWidget* parent, const void* owner);

    // The library shown, asked again at each fill (the project's may be replaced).
    void SetSymboles(std::function<const TSymboles*()> library);
    // Fills the grid with a family (the tab's).
    void SetsFnc(int family);
    int Family() const { return m_family; }
    void SetSizeSymb(int size);
    // The tabs at the bottom (the palette a horizontal strip, filled down its
    // columns) or on the right (filled along its rows).
    void SetAlignBibliot(bool tabsAtBottom);
    bool TabsAtBottom() const { return m_tabsAtBottom; }
    void SetDrawSymbMode(TDrawingSymb mode) { m_mode = mode; }
    TDrawingSymb DrawSymbMode() const { return m_mode; }
    // The active symbol's GUID; empty for none.
    QString ActiveSymb() const { return m_active; }
    // The properties browser on the active symbol, with the steps through the library.
    void ShowCurSymb();
    // A symbol clicked in click mode.
    std::function<void(const QString& guid)> OnSymbolClick;
    // The paint notification of the project window the library belongs to,
    // handed to the properties browser.
    std::function<int(int visibilite)> OnPropSymbPaint;
    // A drag of a symbol ended.
    std::function<void()> OnEndDrag;

    QTabBar* Tabs() const { return m_tabs; }
    QTableWidget* Grid() const { return m_grid; }
    // The GUID of the cell (0-based); empty when it holds none.
    QString CellGuid(int col, int row) const;
    // A press on a cell: its symbol becomes the active one (clicked in click mode).
    void PressCell(int col, int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fill();
    void startDrag();
    const TSymboles* library() const { return m_libraryOf ? m_libraryOf() : nullptr; }
    std::function<const TSymboles*()> m_libraryOf;
    // The library of the last fill, for the painting of its cells.
    const TSymboles* m_library = nullptr;
    const void* m_owner = nullptr;
    QTabBar* m_tabs = nullptr;
    QTableWidget* m_grid = nullptr;
    int m_family = 0;
    int m_size = 32;
    TDrawingSymb m_mode = TDrawingSymb::dsm_Click;
    QString m_active;
    QPoint m_pressAt;
    bool m_pressed = false;
    bool m_tabsAtBottom = false;
    class QBoxLayout* m_layout = nullptr;
};

} // namespace fer
