#pragma once
// The table composition dialog ("Composition du tableau"): the widgets of a
// TTableComposition. Its tabs: the bill's kinds or the circuit table's
// presentation, the cost kinds, the route kinds, the columns chosen from the
// field tree, the sheet layout and the borders.
#include "print/documents/table_composition.h"
#include "print/documents/table_border_editor.h"

#include <functional>
#include <QDialog>
#include <array>
#include <memory>

class QCheckBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QWidget;

namespace fer {

class TFormPlacement;
class TRadioGroupEx;

class TBorderPreview;

class TComposeTabForm : public QDialog {
    Q_OBJECT
public:
    // `locked` a model supplied by the maker: no kind tab is shown.
    TComposeTabForm(TTableComposition& composition, bool locked, QWidget* parent = nullptr);
    ~TComposeTabForm() override;

    bool Modified() const { return m_comp.Modified(); }
    // Closed with OK after a change.
    bool Changed() const { return m_changed; }
    TTableComposition& Composition() { return m_comp; }
    TTableBorderEditor& Borders() { return m_borders; }

    QTabWidget* Tabs() const { return m_tabs; }
    QTreeWidget* CategoryTree() const { return TL_Cat; }
    QListWidget* FieldList() const { return TL_Fields; }
    QPushButton* Button(const QString& caption) const;
    QCheckBox* BillBox(int index) const { return m_billBoxes[size_t(index)]; }
    QCheckBox* CircuitOptionBox(int bit) const { return m_options[size_t(bit)]; }
    QCheckBox* TotalBox() const { return m_total; }

    // The commands of the field lists.
    void AddSelectedFields();
    void AddSelectedCategories();
    void RemoveSelected();
    void RemoveAll();
    // The tree's selection dropped onto the chosen list: inserted before row
    // `row` (-1: after the last); the fields of the selected categories when
    // a category comes first in the selection, else the selected fields.
    void DropSelectionAt(int row);

    void accept() override;
    void done(int result) override;

private:
    QWidget* buildKindTab();
    QWidget* buildCostTab();
    QWidget* buildRouteTab();
    QWidget* buildFieldsTab();
    QWidget* buildSheetTab();
    QWidget* buildBordersTab();
    // A group of the choices of `column`, its stored index chosen; `chosen`
    // receives the user's choice.
    TRadioGroupEx* radioGroup(const QString& title, const QStringList& items, const QString& column,
                              std::function<void(int)> chosen);
    void fillCategoryTree();
    void fillFieldList();
    void syncBillBoxes();
    void updateSeparator();
    void updateTabs();
    void updateActions();
    void addFields(const QVector<TCategoryField>& fields, int before = -1);
    void chooseFont(bool header);
    void showFont(bool header);

    TTableComposition& m_comp;
    std::unique_ptr<TFormPlacement> m_placement;
    TTableBorderEditor m_borders;
    bool m_filling = false;
    bool m_changed = false;
    QTabWidget* m_tabs = nullptr;
    QWidget *m_kindTab = nullptr, *m_costTab = nullptr, *m_routeTab = nullptr, *m_fieldsTab = nullptr,
            *m_sheetTab = nullptr, *m_bordersTab = nullptr;
    QTreeWidget* TL_Cat = nullptr;
    QListWidget* TL_Fields = nullptr;
    QLabel *m_caption = nullptr, *m_title = nullptr;
    std::array<QCheckBox*, 7> m_billBoxes{};
    std::array<QCheckBox*, 3> m_options{};
    QCheckBox* m_total = nullptr;
    QGroupBox* m_billGroup = nullptr;
    TRadioGroupEx *m_cumul = nullptr, *m_separator = nullptr, *m_cost = nullptr, *m_route = nullptr,
                  *m_pageOrder = nullptr;
    QLineEdit *m_fontHeader = nullptr, *m_fontCells = nullptr;
    QPushButton *m_add = nullptr, *m_addAll = nullptr, *m_remove = nullptr, *m_removeAll = nullptr;
    TBorderPreview* m_preview = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
};

// Opens the composition of table document `idDocument` of the program
// database `database` modally; true when it was changed and saved. Read-only:
// the database is only read and the window only browsed.
bool ConfigureTableDocument(QWidget* parent, const QString& database, int idDocument, const QString& language,
                            bool readOnly = false);

} // namespace fer
