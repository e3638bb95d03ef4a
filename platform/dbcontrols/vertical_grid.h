#pragma once
// The vertical grid: the fields of the current row of a data source shown
// one per line, grouped under category rows. An editor row shows one field
// with a caption and edits it in place with its edit properties; a
// multi-editor row shows several fields side by side. Rows carry a tag and
// their content or header style, so that forms can grey and lock them.
#include "platform/dbcontrols/bound_interfaces.h"
#include "platform/dbcontrols/edit_properties.h"
#include "platform/dbcontrols/grid_style.h"
#include "platform/dbcontrols/source_data_link.h"

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QTreeView>
#include <QVariant>
#include <functional>
#include <memory>

namespace platform {

class TcxDBVerticalGrid;
class TcxInplaceEditor;
class TcxVGridModel;

enum class TcxRowKind { Category, Editor, MultiEditor };

class TcxCustomRow : public QObject {
public:
    ~TcxCustomRow() override;
    TcxRowKind Kind() const { return m_kind; }
    TcxDBVerticalGrid* VerticalGrid() const { return m_grid; }
    TcxCustomRow* ParentRow() const { return m_parent; }
    // Child rows (a category holds the rows under it).
    int Count() const { return int(m_children.size()); }
    TcxCustomRow* Rows(int i) const { return m_children.at(i); }
    int IndexInParent() const;

    bool Visible() const { return m_visible; }
    void SetVisible(bool on);
    // A row's children shown (expanded, as rows are made) or folded under it.
    bool Expanded() const { return m_expanded; }
    void SetExpanded(bool on);
    int Tag = 0;

    // Content style (editor rows) and header style (category rows); none: the grid's own.
    TcxStyle* ContentStyle() const { return m_content; }
    void SetContentStyle(TcxStyle* style);
    TcxStyle* HeaderStyle() const { return m_header; }
    void SetHeaderStyle(TcxStyle* style);

    // Repaints the row.
    void Changed();

protected:
    TcxCustomRow(TcxRowKind kind, TcxDBVerticalGrid* grid, TcxCustomRow* parent);

private:
    friend class TcxDBVerticalGrid;
    TcxRowKind m_kind;
    TcxDBVerticalGrid* m_grid;
    TcxCustomRow* m_parent;
    QList<TcxCustomRow*> m_children;
    int m_pos = 0; // place among its siblings
    bool m_visible = true;
    bool m_expanded = true;
    TcxStyle* m_content = nullptr;
    TcxStyle* m_header = nullptr;
};

class TcxCategoryRow : public TcxCustomRow {
public:
    struct {
        QString Caption;
        // The picture of the grid's Images shown before the caption; -1 none.
        int ImageIndex = -1;
    } Properties;

private:
    friend class TcxDBVerticalGrid;
    TcxCategoryRow(TcxDBVerticalGrid* grid, TcxCustomRow* parent) : TcxCustomRow(TcxRowKind::Category, grid, parent) {}
};

// One editor of a row: its caption, field and edit properties.
class TcxEditorRowProperties : public QObject, public IcxFieldBound {
public:
    ~TcxEditorRowProperties() override;
    QString Caption;
    struct TOptions {
        bool Editing = true;
    } Options;

    // The bound field's name (the binding of a grid row names its field).
    struct TDataBinding {
        QString FieldName;
    } DataBinding;
    // The text an editor bound to no field shows: set by the form, and by the
    // user's edit, which the validation may change or refuse before the
    // edit properties' OnChange is called.
    QString UnboundText;
    // The row's tooltip; empty: its value.
    QString Hint;

    TcxCustomEditProperties& EditProperties() { return *m_edit; }
    const TcxCustomEditProperties& EditProperties() const { return *m_edit; }
    // Replaces the edit properties by new ones of another kind.
    TcxCustomEditProperties& SetEditPropertiesKind(TcxEditKind kind);
    // Whether edit properties exist (always here; kept for the helpers' tests).
    bool HasEditProperties() const { return bool(m_edit); }

    // The value of the bound field in the current row; invalid when unbound or null.
    QVariant Value() const;
    TcxCustomRow* Row() const { return m_row; }
    // The properties changed (items, bounds): the grid reads them again.
    void Changed();

    // IcxFieldBound
    QString BoundFieldName() const override { return DataBinding.FieldName; }
    TField* BoundField() const override;
    TDataSource* BoundDataSource() const override;

protected:
    explicit TcxEditorRowProperties(TcxCustomRow* row);

private:
    friend class TcxDBEditorRow;
    friend class TcxDBMultiEditorRow;
    friend class TcxDBVerticalGrid;
    TcxCustomRow* m_row;
    std::unique_ptr<TcxCustomEditProperties> m_edit;
};

// One editor of a multi-editor row.
class TcxDBEditorRowItemProperties : public TcxEditorRowProperties {
public:
    int Width = 100;

private:
    friend class TcxDBMultiEditorRow;
    using TcxEditorRowProperties::TcxEditorRowProperties;
};

class TcxDBEditorRow : public TcxCustomRow, public IcxFieldBound {
public:
    TcxEditorRowProperties& Properties() { return *m_props; }
    const TcxEditorRowProperties& Properties() const { return *m_props; }

    QString BoundFieldName() const override { return m_props->BoundFieldName(); }
    TField* BoundField() const override { return m_props->BoundField(); }
    TDataSource* BoundDataSource() const override { return m_props->BoundDataSource(); }

private:
    friend class TcxDBVerticalGrid;
    TcxDBEditorRow(TcxDBVerticalGrid* grid, TcxCustomRow* parent);
    TcxEditorRowProperties* m_props;
};

class TcxDBMultiEditorRow : public TcxCustomRow {
public:
    struct TEditors {
        QList<TcxDBEditorRowItemProperties*> Items;
        int Count() const { return int(Items.size()); }
        TcxDBEditorRowItemProperties* operator[](int i) const { return Items.at(i); }
    };
    struct {
        TEditors Editors;
    } Properties;
    // Adds an editor bound to a field.
    TcxDBEditorRowItemProperties& AddEditor(const QString& fieldName, const QString& caption,
                                            TcxEditKind kind = TcxEditKind::Text);

private:
    friend class TcxDBVerticalGrid;
    TcxDBMultiEditorRow(TcxDBVerticalGrid* grid, TcxCustomRow* parent)
        : TcxCustomRow(TcxRowKind::MultiEditor, grid, parent)
    {}
};

class TcxDBVerticalGrid : public QTreeView {
public:
    explicit TcxDBVerticalGrid(QWidget* parent = nullptr);
    ~TcxDBVerticalGrid() override;

    struct TDataController {
        TcxDBVerticalGrid* grid;
        TDataSource* DataSource() const;
        void SetDataSource(TDataSource* source) const;
    };
    TDataController DataController() { return TDataController{this}; }
    TDataSource* DataSource() const { return m_link.DataSource(); }
    TDataSet* DataSet() const { return m_link.DataSet(); }

    // ---- Rows ----
    TcxCategoryRow& AddCategory(const QString& caption, TcxCustomRow* parent = nullptr);
    TcxDBEditorRow& AddEditorRow(const QString& fieldName, const QString& caption,
                                 TcxEditKind kind = TcxEditKind::Text, TcxCustomRow* parent = nullptr);
    TcxDBMultiEditorRow& AddMultiEditorRow(TcxCustomRow* parent = nullptr);
    // Top-level rows.
    int RowCount() const { return int(m_roots.size()); }
    TcxCustomRow* Rows(int i) const { return m_roots.at(i); }
    // Every row, depth first.
    QList<TcxCustomRow*> AllRows() const;
    // The first editor row bound to the field (case-insensitive); none.
    TcxDBEditorRow* RowByFieldName(const QString& fieldName) const;
    void ClearRows();

    // ---- Focus and in-place editing ----
    TcxCustomRow* FocusedRow() const;
    void SetFocusedRow(TcxCustomRow* row);
    // The open in-place editor and the field it edits; none when no cell is edited.
    TcxInplaceEditor* InplaceEditor() const { return m_inplace; }
    TField* InplaceEditorField() const;
    // Opens the in-place editor of the focused row's first editor.
    void ShowEdit();
    // Writes the open editor's value (when changed) and closes it.
    void HideEdit();

    // A key typed in an in-place editor, before the editor's own key filter.
    TcxKeyPressEvent OnKeyPress;
    // The grid's style of disabled rows, when the form gives none.
    TcxStyle* DisabledStyle = nullptr;
    // The pictures category rows show by their ImageIndex.
    QList<QPixmap> Images;

    // ---- Used by the model and the delegate ----
    void rowChanged(TcxCustomRow* row);
    void editorOpened(TcxInplaceEditor* editor) { m_inplace = editor; }
    void editorClosed(TcxInplaceEditor* editor);
    TcxVGridModel* model_() const { return m_model; }
    // The editor of a cell: the row's properties (column 1) or the multi-editor row's editor
    // (column 1 + its index); none for a caption or a category.
    static TcxEditorRowProperties* editorOf(TcxCustomRow* row, int column);
    // What a cell's events report as their sender: the row for a single editor, the editor
    // itself in a multi-editor row.
    static QObject* senderOf(TcxCustomRow* row, int column);

    // The width the caption column starts with; the grid widens it on show
    // and resize to its longest caption, as long as the owner sets none.
    static constexpr int kCaptionWidth = 220;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The captions' column as wide as its longest shown caption, within three
    // fifths of the view: the values keep the rest.
    void fitCaptionColumn();
    // The value columns before the last (which takes the rest of the width)
    // as wide as the widest value shown in them: a value is never cut short.
    void fitValueColumns();
    void refreshValues();
    void applyVisibility(TcxCustomRow* row);
    void applyExpanded(TcxCustomRow* row);
    void rowAdded(TcxCustomRow* row);

    TSourceDataLink m_link;
    TcxVGridModel* m_model = nullptr;
    QList<TcxCustomRow*> m_roots;
    TcxInplaceEditor* m_inplace = nullptr;
    bool m_committing = false;
    bool m_captionWidthSet = false; // the owner sized the caption column
    bool m_fittingCaptions = false;
    friend class TcxVGridDelegate;
    friend class TcxCustomRow;
};

} // namespace platform
