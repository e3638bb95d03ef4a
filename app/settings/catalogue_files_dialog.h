#pragma once
// "Fichiers constructeurs": for each catalogue kind, the manufacturer whose
// file the project (or the defaults) uses, chosen from the files installed.
// TFicConstModel holds the rows and commits them; the dialog shows them.
#include "settings/catalogue_files_model.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace fer {

class TFicConst;
class TFicConstructeursFrm;
// Runs the dialog in place of its modal loop (tests); true stands for OK.
extern std::function<bool(TFicConstructeursFrm&)> ExecFicConstructeursFrm;

// The files installed for a kind: the manufacturers shown and their file names.
struct TCatalogueChoices {
    QStringList manufacturers;
    QStringList files; // same order
};

class TFicConstructeursFrm : public QDialog {
public:
    // `defaults`: the preferences' default values (cable manufacturer and
    // family); `lists`: what the rows other than the catalogue files offer.
    TFicConstructeursFrm(const TNameCons& names, const TFicConstScope& scope, bool hasProject, bool readOnly,
                         const std::function<TCatalogueChoices(int kind)>& choices, const TFicConstLists& lists = {},
                         const TOptDefValues& defaults = {}, QWidget* parent = nullptr);

    bool Execute();
    // The names as committed (the record's, with the shown rows' choices).
    TNameCons NameCons() const;
    bool DefaultOptsChecked() const;
    TFicConstModel& Model() { return FModel; }
    // Chooses a manufacturer on a row, as the user does in its list.
    void ChooseManufacturer(const QString& rowName, const QString& manufacturer);
    // The catalogue files the rows' buttons offer in the catalogue choice
    // dialog (none: the buttons do nothing).
    void SetCatalogueFiles(const TFicConst* files) { FFiles = files; }
    // The button of a catalogue row: the catalogue choice dialog on the
    // files of the row's kind, the row's file selected; the entry chosen
    // becomes the row's manufacturer and file (a file of the maker "ERDF"
    // changes nothing).
    void CatalogueButtonClick(const QString& rowName);
    // Chooses an item of a list row (cable manufacturer or family, transformer
    // catalogue, UPS catalogue, consumption-class set), as the user does.
    void ChooseListItem(const QString& rowName, const QString& item);

    // "Effacer l'historique des fichiers récemment utilisés" on a row.
    void ClearRecent(const QString& rowName);
    // The button of the work-library databases' row: their list form.
    void WorkLibrariesClick(const QString& rowName);

private:
    // The manufacturer and the file taken on a row (the domestic file's warning, the transformer catalogues).
    void TakeCatalogue(const QString& rowName, const QString& manufacturer, const QString& file);
    QStringList OfferedItems(const TFicConstRow& row) const;
    // Shows a row as the model holds it: its file, and its list with the
    // recent items first.
    void RefreshRow(const QString& rowName);
    void FitChoiceColumn();

    TFicConstModel FModel;
    std::function<TCatalogueChoices(int)> FChoices;
    const TFicConst* FFiles = nullptr;
    QTreeWidget* FGrid = nullptr;
    QCheckBox* FDefaultOpts = nullptr;
    QPushButton* FOk = nullptr;
};

} // namespace fer
