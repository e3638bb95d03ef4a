#pragma once
// The "Rechercher" dialog of the program's grids: finds the next cell holding
// a text after the active cell, by rows or by columns, wrapping once past the
// end of the grid. Find shows it modally; Find Next runs one search hidden.
#include "services/fatal_quit.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace platform {
class TSettingsStore;
}

namespace fer {

class TCustomFSpread8;

class TCellSearch : public QDialog {
    Q_OBJECT
public:
    // The dialog for a grid, with the caller's earlier texts (one a line) and
    // the storage of its placement; item 0 (the latest text) is selected.
    static TCellSearch* CreateDlg(QWidget* owner, TCustomFSpread8* grid, const QString& earlierTexts,
                                  const TAppRegistryStorage& storage);
    ~TCellSearch() override;

    // One search from the active cell. Nothing without a grid or while a search runs.
    void BtnSuivantClick();
    // During a search: asks it to stop (the dialog stays); otherwise closes the dialog.
    void BtnCloseClick();
    // The earlier texts, the latest first, one a line.
    QString EarlierTexts() const;
    void RestoreFormPlacement();
    void SaveFormPlacement();

    // Find (modal) and Find Next (hidden, or modal when there is no earlier text).
    // The caller's list of texts is given and taken back.
    static void Find(QWidget* owner, TCustomFSpread8* grid, QString& earlierTexts, const TAppRegistryStorage& storage);
    static void FindNext(QWidget* owner, TCustomFSpread8* grid, QString& earlierTexts,
                         const TAppRegistryStorage& storage);

    QLabel* Label1;
    QComboBox* MRUFind;
    QLabel* Label2;
    QComboBox* dxPkEdSens;
    QCheckBox* dxChkCasse;
    QCheckBox* dxChkCellule;
    QPushButton* BtnSuivant;
    QPushButton* BtnClose;

    QPointer<TCustomFSpread8> FSpread;
    bool FFounded = false;
    bool FRechercheEncours = false;
    bool bFin = false;

    // Escape: as "Fermer".
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    explicit TCellSearch(QWidget* owner);
    std::unique_ptr<platform::TSettingsStore> FormPlacement1;
    QString FStoredActiveControl; // the name of the active control of the stored placement
    QElapsedTimer FPollClock;
    // Processes the pending events (a few times a second); false when the search is to stop.
    bool poll(bool& processed);
    void search();
    void rememberText();
};

// The dialog while it exists (none otherwise).
extern TCellSearch* CellSearch;

} // namespace fer
