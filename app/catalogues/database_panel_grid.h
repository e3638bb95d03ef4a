#pragma once
// The grid of one database panel table: a tree view over TDbPanelTable. Rows
// are grouped on the panel's grouping fields (outermost first): each group a
// row of its own ("Caption : value") holding the rows, or the groups of the
// next level, that share its value; grouped columns are not shown as columns.
// Without grouping the rows are flat. Within their group, rows follow the
// table's order, or the column whose header was clicked. Coded columns are
// edited through their pick list.
#include "catalogues/database_panel_table.h"
#include "catalogues/grouping_drop.h"

#include <QAbstractItemModel>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTreeView>
#include <functional>

class QDrag;
class QHBoxLayout;
class QLabel;
class QMimeData;

namespace fer {

class TDbPanelModel : public QAbstractItemModel {
public:
    explicit TDbPanelModel(QObject* parent = nullptr) : QAbstractItemModel(parent) {}
    void SetTable(TDbPanelTable* table);
    TDbPanelTable* Table() const { return m_table; }
    // Reads the table's rows and columns again (rows added or deleted).
    void Reset();
    // A typed value before it is written (the charging points' checks).
    std::function<QVariant(const QString& field, const QVariant& typed)> Validating;
    // Fields whose cells are edited even when the table is read-only.
    QStringList AlwaysEditable;

    // Rows grouped on these fields, outermost first (fields the table does
    // not hold are left out); none: flat rows.
    void SetGrouping(const QStringList& fields);
    const QStringList& Grouping() const { return m_grouping; }
    // Rows ordered within their group on a grid column (−1: the table's order).
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    int SortColumn() const { return m_sortColumn; }

    // The table row of an index, −1 for a group row or an invalid index.
    int TableRow(const QModelIndex& index) const;
    // The index of a table row (invalid when the row is not shown).
    QModelIndex IndexOf(int tableRow, int column = 0) const;
    // The group rows' path of an index ("Caption : value" of each level,
    // outermost first); the index of a path, invalid when none.
    QStringList GroupPath(const QModelIndex& index) const;
    QModelIndex IndexOfPath(const QStringList& path) const;
    // The table rows in the grid's order.
    const std::vector<int>& Order() const { return m_order; }
    // The table column of a grid column.
    int TableColumn(int column) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct TNode {
        int Parent = -1;
        int TableRow = -1; // −1: a group row (or the root)
        int RowInParent = 0;
        QString Text; // a group row's caption and value
        std::vector<int> Children;
    };
    void rebuild();
    bool less(int a, int b) const;

    TDbPanelTable* m_table = nullptr;
    std::vector<int> m_shown;
    QStringList m_grouping;
    std::vector<int> m_groupColumns;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    std::vector<TNode> m_nodes;
    std::vector<int> m_order;
    std::vector<int> m_nodeOfRow;
};

class TDbPanelGrid : public QTreeView {
public:
    explicit TDbPanelGrid(QWidget* parent = nullptr);
    TDbPanelModel& Model() { return *m_model; }
    // Groups the rows on these fields, outermost first (none: flat rows).
    void SetGrouping(const QStringList& fields);
    // Called after the user changed the grouping (the grouping box).
    std::function<void(const QStringList&)> OnGroupingChanged;
    // The table rows selected (group rows left out), in the grid's order.
    std::vector<int> SelectedTableRows() const;
    // The table row of the current row, −1 for none or a group row.
    int CurrentTableRow() const;
    // Makes a table row current (its groups opened); with `add`, the row is
    // added to the selection, else it becomes the selection.
    void SelectTableRow(int tableRow, bool add = false);
    // "Tout développer" / "Tout réduire": the current row with all its
    // children (every group when there is no current row).
    void ExpandCurrent(bool expand);

private:
    TDbPanelModel* m_model;
    QList<QStringList> m_expanded;
};

// The grouping box shown above a grid: one button a grouping field, outermost
// first. While it is shown, a column header dragged onto it (or its menu)
// groups on its column, dropped before or after the fields already there; a
// button dragged within the box moves its field there, dragged out of the box
// (onto the headers or elsewhere) or clicked it ungroups its field. The
// header's own column moves stay: a header drag becomes a grouping drag once
// it leaves the header.
class TDbGroupingBox : public QWidget {
public:
    TDbGroupingBox(TDbPanelGrid& grid, QWidget* parent = nullptr);
    void Refresh();
    // The buttons shown, outermost field first.
    std::vector<QPushButton*> Buttons() const;
    // The format of a dragged field's name (UTF-8).
    static QString FieldMimeType();
    // Runs the drag of a header or a button (QDrag::exec by default); tests
    // give one that records the drag or drops it where they want.
    std::function<Qt::DropAction(QDrag&)> RunDrag;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct TButton {
        QPointer<QPushButton> Button;
        QString Field;
        int Place = 0;
    };
    // The field a drag carries when the grid's table holds it (its own
    // spelling), else empty.
    QString DraggedField(const QMimeData* data) const;
    TGroupingDropPlace PlaceAt(int x) const;
    void ChangeGrouping(const QStringList& fields);
    bool HeaderEvent(QEvent* event);
    bool ButtonEvent(QPushButton* button, QEvent* event);
    void DragHeader(int section);
    void DragButton(QPushButton* button, const QString& field, const QPoint& at);
    Qt::DropAction Run(const QString& field, const QPixmap& picture, const QPoint& hotSpot);

    TDbPanelGrid& m_grid;
    QHBoxLayout* m_layout;
    QLabel* m_empty;
    std::vector<TButton> m_buttons;
    int m_markX = -1;
    // The press a drag may start from: a header section or a button.
    int m_pressSection = -1;
    QPointer<QPushButton> m_pressButton;
    // The grid's header viewport, whose events the box watches.
    QPointer<QWidget> m_headerViewport;
    QPoint m_pressAt;
    bool m_droppedHere = false;
};

} // namespace fer
