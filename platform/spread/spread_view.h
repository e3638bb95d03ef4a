#pragma once
// The window of a grid: a QTableView over a SpreadSheet. Thin: it shows the
// model, converts user actions into the library's notifications and answers
// the geometry questions of the library functions.
#include "platform/spread/cell_painter.h"
#include "platform/spread/spread_geometry.h"
#include "platform/spread/spread_sheet.h"
#include "platform/spread/spread_tab_strip.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <memory>

namespace platform::spread {

// Converts a library colour (0x00BBGGRR) to a QColor; -1 gives an invalid colour.
QColor toQColor(SSColor color);
SSColor fromQColor(const QColor& color);

class SpreadTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit SpreadTableModel(SpreadSheet* sheet, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Re-reads the counts; returns true when they changed.
    bool refreshCounts();
    QString columnHeaderText(int32_t col) const;
    QString rowHeaderText(int32_t row) const;

private:
    SpreadSheet* m_sheet;
    int m_rows = 0;
    int m_cols = 0;
    int m_shownSheet = 1;
};

// Editors of the cells: a list for combo boxes, a line limited to the cell's length otherwise.
class SpreadDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    SpreadDelegate(SpreadSheet* sheet, QObject* parent);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    // Owner-drawn cells are painted by the owner (DrawItem); a cell it does not draw is painted here.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // An open list editor the user has not touched follows its cell when the
    // cell's text changes behind it (a row completed by its style).
    void refreshUntouchedList() const;
    // The property of a list editor that holds the text it was opened with.
    static constexpr const char* kShownText = "spreadShownText";

private:
    SpreadSheet* m_sheet;
    mutable CellFontCache m_fonts;
    mutable QPointer<QComboBox> m_openList;
    mutable QPersistentModelIndex m_openIndex;
};

class SpreadView : public QTableView, public SpreadGeometry {
    Q_OBJECT
public:
    explicit SpreadView(QWidget* parent = nullptr);
    ~SpreadView() override;

    SpreadSheet* sheet() const { return m_sheet.get(); }
    SpreadTableModel* tableModel() const { return m_model; }
    // The sheet tab strip, on the left of the horizontal scroll bar.
    SpreadTabStrip* tabStrip() const { return m_tabs; }
    // Applies the model's layout (counts, sizes, spans, hidden rows and
    // columns, selection, frozen area) at once instead of at the next idle time.
    void refreshNow();
    // Finishes the edit of the current cell, keeping what was typed.
    void finishEditing();
    // True while a cell editor is open.
    bool editing() const { return state() == EditingState; }
    // The open cell editor, null when none.
    QWidget* openEditor() const;
    // What opens a cell's editor in the editable operation mode, instead of
    // every trigger (an owner that opens editors itself on a second click).
    void setOwnerEditTriggers(EditTriggers triggers)
    {
        m_ownerTriggers = triggers;
        m_hasOwnerTriggers = true;
        applyOperationMode();
    }
    // A child of the viewport that the owner draws over the cells (it lets the mouse through).
    static bool isOverlay(const QWidget* w);
    // The block that clipboard commands work on: the selection, else the active cell.
    TSS_SelBlock clipboardBlock() const;

    // SpreadGeometry
    bool topLeftCell(int32_t& col, int32_t& row) const override;
    bool bottomRightCell(int32_t& col, int32_t& row) const override;
    bool cellRect(int32_t col, int32_t row, QRect& rect) const override;
    bool cellFromPixel(int32_t x, int32_t y, int32_t& col, int32_t& row) const override;
    QRect clientRect() const override;
    bool showCell(int32_t col, int32_t row, int16_t position) override;
    bool isVisible(int32_t col, int32_t row, bool partial) const override;
    int32_t rowHeaderWidth() const override;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<SpreadSheet> m_sheet;
    SpreadTableModel* m_model;
    QTimer m_refresh;
    bool m_contentsDirty = false;
    bool m_layoutDirty = false;
    bool m_syncing = false;
    TSS_CellCoord m_current{0, 0};
    QTableView* m_frozen = nullptr; // frozen columns, drawn over the left of the grid
    SpreadTabStrip* m_tabs = nullptr;
    QMetaObject::Connection m_focusWatch; // the application's focus changes, for the grid's loss of focus
    EditTriggers m_ownerTriggers = NoEditTriggers;
    bool m_hasOwnerTriggers = false;

    void scheduleRefresh(bool layout);
    void applyLayout();
    void applySelection();
    void applyOperationMode();
    void updateFrozenGeometry();
    // The mouse cursors of the cells and headers set on the grid.
    void applyCursors();
    // Shows or hides the tab strip and shares the bottom line with the scroll bar.
    void applyTabStrip();
    void updateTabStripWidth();
    void sendCellMessage(SpreadMessage message, const QModelIndex& index);
    // In virtual mode: asks the host for the rows that became visible (VQueryData).
    void queryVirtualRows();
    int32_t m_loadedRows = 0;
    TSS_CellCoord m_topLeft{1, 1};
    bool m_buttonDown = false;
    bool m_querying = false;
};

} // namespace platform::spread
