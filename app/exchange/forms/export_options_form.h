#pragma once
// The window "Options de transfert" of an import/export model: the transfer
// options, the separators of a text file, and the fields each record kind
// exchanges, added from the fields offered, removed and reordered.
#include "exchange/export_options_model.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace fer {

class TOptionExportFrm : public QDialog {
    Q_OBJECT
public:
    TOptionExportFrm(TExportOptionsModel& model, QWidget* owner = nullptr);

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

    // The list buttons' actions.
    void AddSelected();
    void AddAll();
    void RemoveSelected();
    void RemoveAll();
    void MoveCurrent(int by);

protected:
    void done(int r) override;

private:
    void fillAvailable();
    void fillSelected();
    void updateState();
    void readControls();
    TExportOptionsModel& FModel;
    bool FFilling = false;
};

// The window on model `id` of `models`, modal (read only when asked);
// `prepare` (tests) runs in place of the modal loop. False when the model
// does not exist.
bool ShowExportOptions(TImpExpModels& models, int id, bool alwaysAllow, const QString& language, QWidget* owner,
                       const std::function<void(TOptionExportFrm&)>& prepare = {}, bool readOnly = false);
// Installed by tests: runs in place of the modal loop of every options window.
extern std::function<void(TOptionExportFrm&)> ExportOptionsHook;

} // namespace fer
