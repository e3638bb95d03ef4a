#pragma once
// "Raccordement du secours": the choice of the board that the backup supply
// feeds, among the boards that can take it (and the new board proposed).
#include "editing/backup_redirect.h"
#include "records/shared_enums.h"

#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QListWidget;
class QPushButton;

namespace fer {

class TFormPlacement;
class TProjectDocument;

class TTabSecouruForm : public QDialog {
    Q_OBJECT
public:
    explicit TTabSecouruForm(QWidget* parent = nullptr);
    ~TTabSecouruForm() override;

    // Keeps the caller's two strings (the chosen board, in and out; the new
    // board's reference) and the required neutral, voltage and content; lists
    // the boards that can take the backup supply and selects `choix` when it
    // is listed, else the first line.
    void FirstInit(QString* choix, QString* newTab, uint8_t actualNeutre, int32_t actualUs, TContenu actualPol,
                   uint8_t etatTab, bool isSrce, TProjectDocument* activeDoc);
    // The selected line becomes the choice; a board made fed by both supplies
    // (not directly by the sources) is worth recalculating: the warning says so.
    void BtnOKClick();
    static void AffAvertiNS();

    QListWidget* ListTab = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;

    QString* NTab = nullptr;
    QString* Repere = nullptr;
    uint8_t NeutreT = 0;
    int32_t usT = 0;
    TContenu PolariteT = TContenu::tcNeant;
    bool TabARacIsOk = false;
    bool IsSource = false;

protected:
    // The dialog opens where the user left it.
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    std::unique_ptr<TFormPlacement> FormPlacement1;
};

// Answers the dialog in its place (a test): true for OK; none: shown modally.
extern std::function<bool(TTabSecouruForm& form)> ExecTabSecouru;

// The board chosen to take the backup supply now fed at board `oldBoard`,
// `proposed` naming a new board: its number in the board list, the count of
// boards plus 1 for a new board, 0 when cancelled or when `oldBoard` is not a
// board that can be read; `chosenRef` receives the chosen reference.
int ChoixTableauSecouru(TProjectDocument& doc, const QString& oldBoard, const QString& proposed,
                        QWidget* parent = nullptr, QString* chosenRef = nullptr);

// The same as the chooser of the backup redirection commands.
TBackupBoardChoice ChooseBackupBoard(TProjectDocument& doc, const QString& current, const QString& proposed);

} // namespace fer
