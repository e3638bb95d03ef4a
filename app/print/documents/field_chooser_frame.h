#pragma once
// The field chooser's panel "Sélection des champs": the record kinds
// ("Enregistrements"), the fields of the chosen kind by category ("Champs
// disponibles") and the fields chosen ("Champs sélectionnés"), with ">",
// ">>", "<", "<<". A host without a panel to put it in uses only its
// category tree as a drop-down list: a double click, Enter or Escape there
// says the pick is done (Escape with no field picked).
#include "print/documents/label_field_choice.h"

#include <QWidget>
#include <optional>

class QListWidget;
class QPushButton;
class QTreeWidget;

namespace platform {
class SqlConnection;
}

namespace fer {

class TFrame1 : public QWidget {
    Q_OBJECT
public:
    // `options` the preferences part edited in place (none: no field array);
    // `db` the program database the field dictionary is read from.
    TFrame1(platform::SqlConnection& db, const QString& language, TOptEtiqUnif* options, bool embedded,
            QWidget* parent = nullptr);

    TFieldChooser& Chooser() { return m_chooser; }
    // Fills the record kinds and shows the first one's fields.
    void InitRecords();
    // The categories of the current kind, and its chosen fields.
    void InitListCatOfRecord();
    void InitListFieldsForRec();
    // The field of the category tree that has the focus.
    std::optional<TChooserField> NodeSel() const { return m_nodeSel; }
    bool Modified() const { return m_chooser.Modified; }
    // The tree's selection dropped onto the chosen list, before row `row`
    // (-1: after the last): the fields of the selected categories when a
    // category comes first, else the selected fields.
    void DropSelectionAt(int row);

    QListWidget* TL_Record;
    QTreeWidget* TL_Cat;
    QListWidget* TL_Fields;
    QPushButton *AddSelectedFields, *AddSelectedCats, *DelSelectedFields, *DelAllFields;

signals:
    void PickDone();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void add(bool categories, int before = -1);
    void updateActions();
    void fillFields();
    platform::SqlConnection& m_db;
    QString m_language;
    TFieldChooser m_chooser;
    std::optional<TChooserField> m_nodeSel;
};

} // namespace fer
