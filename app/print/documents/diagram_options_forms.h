#pragma once
// The option dialogs of the diagram and curve documents, each on its row of
// the program database: "Paramètres de l'unifilaire général" (ParamUnifGen),
// "Paramètres de l'unifilaire tableau" (ParamUnifTab) and "Paramètres des
// documents Courbes" (ParamCourbesSel). A control whose column the database
// lacks is hidden.
#include "print/documents/option_row.h"

#include <QDialog>
#include <QMap>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace fer {

class TOptionRowForm : public QDialog {
    Q_OBJECT
public:
    TOptionRowForm(TOptionRow& row, const QString& caption, QWidget* parent);
    // Closed with OK after a change, which was saved.
    bool IsModified() const { return m_modified; }
    QCheckBox* Box(const QString& column) const { return m_boxes.value(column.toLower()); }
    QComboBox* List(const QString& column) const { return m_lists.value(column.toLower()); }
    QPushButton* OkButton() const { return m_ok; }
    void accept() override;

protected:
    // A check box bound to `column` (hidden when the table lacks it).
    QCheckBox* check(const QString& caption, const QString& column, QWidget* parent);
    // A list bound to `column`, its items valued by `values` (their index when empty).
    QComboBox* list(const QStringList& items, const QString& column, QWidget* parent, QList<int> values = {});
    // The OK and Cancel buttons at the bottom of `layout`.
    void addButtons();
    TOptionRow& m_row;

private:
    QMap<QString, QCheckBox*> m_boxes;
    QMap<QString, QComboBox*> m_lists;
    QPushButton* m_ok = nullptr;
    bool m_modified = false;
};

class TComposeUnifGenForm : public TOptionRowForm {
    Q_OBJECT
public:
    // `calculTailleFolio`: the folio's size is computed, "Pleine page" is not offered.
    TComposeUnifGenForm(TOptionRow& row, bool calculTailleFolio, QWidget* parent = nullptr);
    // The defaults of a new row.
    static QVariantMap Defaults();
};

class TComposeUnifTabForm : public TOptionRowForm {
    Q_OBJECT
public:
    explicit TComposeUnifTabForm(TOptionRow& row, QWidget* parent = nullptr);
    static QVariantMap Defaults();

private:
    // The texts' dependants follow "Afficher le texte des symboles".
    void updateDependants();
};

class TComposeCourbeSelForm : public TOptionRowForm {
    Q_OBJECT
public:
    explicit TComposeCourbeSelForm(TOptionRow& row, QWidget* parent = nullptr);
};

// Opens the options of diagram or curve document `idDocument` (kind code 9,
// 10, 21, 23 or 32) of the program database modally; true when changed.
// Read-only: the database is only read and the window only browsed.
bool ConfigureDiagramDocument(QWidget* parent, const QString& database, int idDocument, int kind,
                              bool calculTailleFolio, bool readOnly = false);
// The kind codes these dialogs configure.
bool IsDiagramOptionsKind(int kind);

} // namespace fer
