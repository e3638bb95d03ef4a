#pragma once
// "Fichiers constructeurs": for each catalogue kind, the manufacturer whose
// file the project (or the defaults) uses, chosen from the files installed.
// TFicConstModel holds the rows and commits them; the dialog shows them.
#include "settings/catalogue_files_model.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QPushButton;
class QTreeWidget;

namespace fer {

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
    TFicConstructeursFrm(const TNameCons& names, const TFicConstScope& scope, bool hasProject, bool readOnly,
                         const std::function<TCatalogueChoices(int kind)>& choices, QWidget* parent = nullptr);

    bool Execute();
    // The names as committed (the record's, with the shown rows' choices).
    TNameCons NameCons() const;
    bool DefaultOptsChecked() const;
    TFicConstModel& Model() { return FModel; }
    // Chooses a manufacturer on a row, as the user does in its list.
    void ChooseManufacturer(const QString& rowName, const QString& manufacturer);

private:
    TFicConstModel FModel;
    std::function<TCatalogueChoices(int)> FChoices;
    QTreeWidget* FGrid = nullptr;
    QCheckBox* FDefaultOpts = nullptr;
    QPushButton* FOk = nullptr;
};

} // namespace fer
