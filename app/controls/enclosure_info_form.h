#pragma once
// The enclosure manufacturing sheet of a board ("Fiche de fabrication
// armoire"): a vertical grid bound to the enclosure dataset (signature
// "ARM"), with the rules that lock the editors some choices make pointless.
// The board form moves the grid into one of its pages; every edit goes
// straight into the dataset.
#include "controls/enclosure_info_rules.h"

#include <QDialog>
#include <QHash>
#include <functional>
#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace platform {
class TDataSet;
class TDataSource;
class TcxDBVerticalGrid;
class TcxEditorRowProperties;
} // namespace platform

namespace fer {

class TProjectDocument;

class TInfosArmoireForm : public QDialog {
public:
    explicit TInfosArmoireForm(QWidget* parent = nullptr);
    ~TInfosArmoireForm() override;
    // The topic "Aide" and F1 open.
    static constexpr int kHelpContext = 3005;

    // Binds the grid to `source` (the enclosure dataset).
    void SetDataSource(platform::TDataSource* source);
    void FormShow();
    void FormClose() { FInitialized = false; }
    void BtnDefValuesClick();
    // The locks of the current row applied to the editors (and the locked
    // fields emptied when the row is being edited).
    void ApplyDependencies();

    TProjectDocument* FCurDoc = nullptr;
    bool FModifInterdite = false;
    bool FInitialized = false;
    // The user changed the sheet since it was loaded.
    bool FModified = false;
    // The label of a free field of table "ARM" in the program's language;
    // none: the rows keep their captions.
    std::function<QString(const QString& field)> LabelOfField;

    QLineEdit* dxEdit1 = nullptr;
    QLineEdit* dxEdit2 = nullptr;
    QCheckBox* CHKDefaultOpts = nullptr;
    QPushButton* BtnDefValues = nullptr;
    platform::TcxDBVerticalGrid* dxDBEnhInspector1 = nullptr;

    // The editor of a field (single or in a multi-editor row); none.
    platform::TcxEditorRowProperties* EditorOf(const QString& field) const;
    // Whether the editor of `field` is locked (read-only).
    bool Locked(const QString& field) const;

private:
    void BuildRows();
    void FieldChanged(const QString& field);
    platform::TDataSet* DataSet() const;
    void SetLocked(const QString& field, bool locked);
    int ItemCount(const QString& field) const;

    QHash<QString, platform::TcxEditorRowProperties*> FEditors;
};

} // namespace fer
