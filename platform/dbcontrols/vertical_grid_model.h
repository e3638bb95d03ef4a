#pragma once
// The item model and the delegate behind the vertical grid: one model row per
// grid row (categories hold their rows), column 0 the captions, the columns
// after it the values of the row's editors.
#include <QAbstractItemModel>
#include <QStyledItemDelegate>

namespace platform {

class TcxCustomRow;
class TcxDBVerticalGrid;

class TcxVGridModel : public QAbstractItemModel {
public:
    explicit TcxVGridModel(TcxDBVerticalGrid* grid);

    QModelIndex indexOf(TcxCustomRow* row, int column = 0) const;
    TcxCustomRow* rowOf(const QModelIndex& index) const;
    void beginAdd(TcxCustomRow* parent, int position);
    void endAdd();
    void resetAll();
    void editorColumnsChanged();

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    TcxDBVerticalGrid* m_grid;
    int m_columns = 2;
};

class TcxVGridDelegate : public QStyledItemDelegate {
public:
    explicit TcxVGridDelegate(TcxDBVerticalGrid* grid);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

private:
    TcxDBVerticalGrid* m_grid;
};

} // namespace platform
