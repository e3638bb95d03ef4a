#pragma once
// The dialog "Configuration Importation / Exportation": the import/export
// models (created, deleted, renamed, reordered), the settings of the
// focused one (file type, kinds and their file names, operation), and the
// run of a model on the project: an export writes the model's files, an
// import reads them back into the project.
#include "exchange/impexp_models.h"
#include "exchange/import_form_model.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace fer {

class TExchangeProject;
class TFormPlacement;

class TImportFrm : public QDialog {
    Q_OBJECT
public:
    // `project`: none when no project is open.
    TImportFrm(TImpExpModels& models, TExchangeProject* project, QString dataLanguage, QWidget* owner = nullptr);
    ~TImportFrm() override;

    // The focused model's name; setting a name focuses the first model of that name.
    QString ModelExport() const;
    void SetModelExport(const QString& name);
    // The focused model as edited in the dialog.
    std::optional<TImpExpModel> Focused() const;
    // The mode in which modifications are always allowed.
    bool ToujoursAutoriserModifs = false;

    // Runs the focused model: its operation, or the user's choice for a model
    // of both (the choice's answer: 0 export, 1 import, -1 cancel).
    void ExecModelExecute();
    std::function<int()> ChoixExportImport;
    // The import of a model (installed by the import engine's owner): its
    // result flags data read and tree consistent.
    std::function<void(const TImpExpModel&)> ImportModel;
    // The scope of an export (none: every distribution).
    std::function<std::optional<QStringList>()> AskScope;
    // The run's outcome.
    bool FDataOk = true;
    bool FImportPartiel = false;
    QStringList Written;

    // Model operations as the buttons run them.
    void NewModel(const QString& name);
    void DeleteFocused(bool confirmed);
    void MoveFocused(int by);
    void Reload(int focusId = -1);

    QListWidget* List = nullptr;
    QLineEdit* EdName = nullptr;
    QComboBox* CbType = nullptr;
    std::array<QCheckBox*, 10> ChkKinds{};
    std::array<QComboBox*, 10> CbFiles{};
    QButtonGroup* RgOperation = nullptr;
    QPushButton *BtnNew = nullptr, *BtnDelete = nullptr, *BtnExecute = nullptr, *BtnHistory = nullptr,
                *BtnUp = nullptr, *BtnDown = nullptr, *BtnClose = nullptr, *BtnDetails = nullptr,
                *BtnOrganize = nullptr;
    QLabel* LblFolder = nullptr;

protected:
    void done(int r) override;

private:
    void focusChanged();
    void saveFocused();
    void updateState();
    void fillFileNameLists();
    TImpExpModels& FModels;
    TExchangeProject* FProject;
    QString FLanguage;
    std::vector<TImpExpModel> FList;
    std::unique_ptr<TFormPlacement> FPlacement;
    bool FFilling = false;
    int FFocusedId = -1;
};

// Writes FERIMP.INI in `folder` (the registry stand-in's), section "Ferlan":
// Path the project's folder with its "/", File the project file's name.
bool WriteImplantationFile(const QString& folder, const QString& projectFile);

} // namespace fer
