#pragma once
// The tree list bound to a data source: one node per row of the dataset, one
// column per bound field. The focused node is the dataset's current row;
// cells of the focused node are edited in place with the column's edit
// properties.
#include "platform/dbcontrols/bound_interfaces.h"
#include "platform/dbcontrols/edit_properties.h"
#include "platform/dbcontrols/source_data_link.h"

#include <QList>
#include <QObject>
#include <QRect>
#include <QTreeView>
#include <memory>

namespace platform {

class TcxDBTreeList;
class TcxInplaceEditor;
class TcxTreeListModel;

class TcxDBTreeListColumn : public QObject, public IcxFieldBound {
public:
    QString Caption;
    struct {
        QString FieldName;
    } DataBinding;
    struct {
        bool Editing = true;
    } Options;

    TcxCustomEditProperties& Properties() { return *m_edit; }
    TcxCustomEditProperties& SetPropertiesKind(TcxEditKind kind);
    int Index() const { return m_index; }
    bool Visible() const { return m_visible; }
    void SetVisible(bool on);
    TcxDBTreeList* TreeList() const { return m_list; }

    QString BoundFieldName() const override { return DataBinding.FieldName; }
    TField* BoundField() const override;
    TDataSource* BoundDataSource() const override;

private:
    friend class TcxDBTreeList;
    TcxDBTreeListColumn(TcxDBTreeList* list, int index);
    TcxDBTreeList* m_list;
    int m_index;
    bool m_visible = true;
    std::unique_ptr<TcxCustomEditProperties> m_edit;
};

class TcxDBTreeList : public QTreeView {
public:
    explicit TcxDBTreeList(QWidget* parent = nullptr);
    ~TcxDBTreeList() override;

    struct TDataController {
        TcxDBTreeList* list;
        TDataSource* DataSource() const;
        void SetDataSource(TDataSource* source) const;
    };
    TDataController DataController() { return TDataController{this}; }
    TDataSource* DataSource() const { return m_link.DataSource(); }
    TDataSet* DataSet() const { return m_link.DataSet(); }

    TcxDBTreeListColumn& CreateColumn(const QString& fieldName, const QString& caption,
                                      TcxEditKind kind = TcxEditKind::Text);
    int ColumnCount() const { return int(m_columns.size()); }
    TcxDBTreeListColumn* Columns(int i) const { return m_columns.at(i); }
    // The first visible column; none.
    TcxDBTreeListColumn* FirstVisibleColumn() const;

    // ---- Nodes: one per row, in row order (0-based) ----
    int Count() const;
    int FocusedNodeIndex() const;
    // Focuses node i (moving the dataset's current row); -1 clears the focus.
    void SetFocusedNode(int i);
    bool IsSelected(int i) const;
    void SetSelected(int i, bool on);
    void ClearSelection();
    int SelectionCount() const;
    int TopVisibleNodeIndex() const;
    // Nodes that fit in the view.
    int VisibleCount() const;
    // The cell's rectangle in the tree list's own coordinates; empty for an unknown cell.
    QRect CellRect(int node, const TcxDBTreeListColumn* column) const;
    int DefaultRowHeight() const;

    struct {
        bool FocusRect = true;
    } OptionsView;
    struct {
        bool HideSelection = false;
    } OptionsSelection;
    // Applies OptionsView and OptionsSelection.
    void OptionsChanged();

    TcxInplaceEditor* InplaceEditor() const { return m_inplace; }
    void editorOpened(TcxInplaceEditor* e) { m_inplace = e; }
    void editorClosed(TcxInplaceEditor* e)
    {
        if (m_inplace == e)
            m_inplace = nullptr;
    }
    TcxTreeListModel* model_() const { return m_model; }

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void followCursor();
    void reload();

    TSourceDataLink m_link;
    TcxTreeListModel* m_model;
    QList<TcxDBTreeListColumn*> m_columns;
    TcxInplaceEditor* m_inplace = nullptr;
    bool m_moving = false;
};

} // namespace platform
