#pragma once
// The window "Organiser les modèles d' Import/Export": two configuration
// files side by side ("De", "Vers"), each with its models; the focused model
// of the active side copied to the other, deleted, renamed or its options
// shown read only.
#include "exchange/model_organiser.h"

#include <QDialog>
#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace fer {

class TOrganizeImportFrm : public QDialog {
    Q_OBJECT
public:
    TOrganizeImportFrm(TModelOrganiser& organiser, bool alwaysAllow, QWidget* owner = nullptr);

    std::array<QLabel*, 2> Titles{};
    std::array<QComboBox*, 2> Files{};
    std::array<QPushButton*, 2> OpenButtons{};
    std::array<QListWidget*, 2> Lists{};
    QPushButton *BtnCopy = nullptr, *BtnDelete = nullptr, *BtnRename = nullptr, *BtnDetails = nullptr,
                *BtnClose = nullptr;
    // The file-open dialog, the confirmation and the new name (tests replace them).
    std::function<QString(const QString& folder)> AskFile;
    std::function<bool(const QString& question)> Confirm;
    std::function<std::optional<QString>(const QString& current)> AskName;
    // Read-only options of a model of a side (installed by the owner).
    std::function<void(TImpExpModels&, int id)> ShowDetails;

    int ActivList = 0; // 0 none, 1 "De", 2 "Vers"
    void OpenSide(int side, const QString& file);
    void ToggleSide(int side);
    void Activate(int side);
    void CopyFocused();
    void DeleteFocused();
    void RenameFocused();

protected:
    void done(int r) override;

private:
    void refresh(int side, int focusId = -1);
    void updateButtons();
    int focusedId(int side) const;
    TModelOrganiser& FOrg;
    bool FAlwaysAllow = false;
    bool FFilling = false;
};

// The organiser from the import/export dialog: "De" on the program's
// configuration file.
void ShowModelOrganiser(const QString& programFile, const QString& language, bool alwaysAllow, QWidget* owner,
                        const std::function<void(TOrganizeImportFrm&)>& prepare = {});

} // namespace fer
