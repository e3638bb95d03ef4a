#pragma once
// The window "Options de transfert" of an import/export model: the transfer
// options, the separators of a text file, and the fields each record kind
// exchanges, added from the fields offered, removed and reordered.
#include "catalogues/print_languages.h"
#include "exchange/export_options_model.h"

#include <QDialog>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QAction;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace fer {

class TOptionExportFrm : public QDialog {
    Q_OBJECT
public:
    // `labelLanguage`: the language the model's label function reads (set by the form).
    TOptionExportFrm(TExportOptionsModel& model, QWidget* owner = nullptr, std::shared_ptr<QString> labelLanguage = {},
                     QString programLanguage = QStringLiteral("FRA"));

    QCheckBox *ChkCircAsso = nullptr, *ChkCreation = nullptr, *ChkSuppression = nullptr, *ChkTitre = nullptr,
              *ChkGuillemets = nullptr;
    QComboBox *CbListes = nullptr, *CbLangue = nullptr;
    QButtonGroup* RgSeparateur = nullptr;
    QLineEdit* EdSChar = nullptr;
    QListWidget* TL_Record = nullptr;
    QTreeWidget* TL_Cat = nullptr;
    QListWidget* TL_Fields = nullptr;
    QPushButton *BtnAdd = nullptr, *BtnAddAll = nullptr, *BtnRemove = nullptr, *BtnRemoveAll = nullptr,
                *BtnUp = nullptr, *BtnDown = nullptr, *BtnClose = nullptr;

    // The labels' language: the program's ("langue du logiciel") or the
    // export language's (the default); the field lists are labelled again.
    QAction *EditInProgramLanguage = nullptr, *EditInExportLanguage = nullptr;
    // The language the labels are read in now (a three-letter code).
    QString LabelLanguage() const;
    // Another export language chosen in the list.
    void LanguageChanged();
    // A character typed in the offered fields or in the selected ones: the
    // next label that starts with it is selected.
    bool TypeAhead(QWidget* list, QChar c);
    // A drop on the selected fields before `row` (-1: at the end): the
    // offered fields selected, or the selected row moved.
    bool DropOnSelected(bool fromOffered, int row);

    // The list buttons' actions.
    void AddSelected();
    void AddAll();
    void RemoveSelected();
    void RemoveAll();
    void MoveCurrent(int by);

    // The language of the labels (shared with the model's label function).

protected:
    void done(int r) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillAvailable();
    void fillSelected();
    void updateState();
    void readControls();
    TExportOptionsModel& FModel;
    bool FFilling = false;
    std::shared_ptr<QString> FLabelLanguage;
    QString FProgramLanguage;
};

// The window on model `id` of `models`, modal (read only when asked);
// `prepare` (tests) runs in place of the modal loop. False when the model
// does not exist.
bool ShowExportOptions(TImpExpModels& models, int id, bool alwaysAllow, const QString& language, QWidget* owner,
                       const std::function<void(TOptionExportFrm&)>& prepare = {}, bool readOnly = false);
// Installed by tests: runs in place of the modal loop of every options window.
extern std::function<void(TOptionExportFrm&)> ExportOptionsHook;
// The export languages offered after "International" (the main window
// installs the program's list; not set: French and English); and the
// three-letter code of a locale number.
extern std::function<QList<TPrintLanguage>(int current)> ExportOptionsLanguages;
extern std::function<QString(int lcid)> ExportLanguageExt;

} // namespace fer
