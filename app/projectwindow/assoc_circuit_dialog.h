#pragma once
// "Circuit associé": the edit of an associated circuit from its circuit
// sheet. The neighbour it hangs on (the previous circuit, its base circuit or
// the next one), the rows of the circuit (reference, designation, receivers,
// consumption, devices, cable, terminal block, receiver mark, internal
// circuit) with their locks, and its symbol line; OK refuses a busbar's
// reference and another associated circuit's reference of the same
// distribution. The caller commits `Data` on OK.
#include "records/rec_cir.h"

#include <QDialog>
#include <QString>
#include <memory>

class QRadioButton;
class QTableWidget;

namespace fer {

class TFormPlacement;
class TMDIChild;

class TCirAssoForm : public QDialog {
    Q_OBJECT
public:
    // The rows of the grid that this dialog edits (the rows of the circuit
    // sheet's associated-circuit grid).
    enum Row {
        rowPrincipal = 1,
        rowRepCir = 2,
        rowDesignation = 3,
        rowNbRecept = 4,
        rowConsommation = 5,
        rowTypeRecepteur = 6,
        rowRepProtection = 7,
        rowCalibreProtection = 9,
        rowPolesProtection = 10,
        rowRepCommande = 11,
        rowPolesCommande = 14,
        rowRepAppareil3 = 15,
        rowAppareil3 = 16,
        rowRepCable = 17,
        rowLongueur = 22,
        rowCablageBornier = 32,
        rowForcageBornes = 33,
        rowBornier = 34,
        rowNumBornes = 35,
        rowTypeBornes = 36,
        rowBornesSup = 37,
        rowRepRecepteur = 38,
        rowCirInterne = 48,
        rowCount = 51
    };

    // `listSuccPred`: tab-separated, field 1 the previous circuit's
    // reference, field 2 the next one's (either may be empty).
    TCirAssoForm(TMDIChild* owner, const TRecCir& rec, const QString& listSuccPred, QWidget* parent = nullptr);
    ~TCirAssoForm() override;

    // A cell of the grid changed: its rule applied to `Data`, the cells
    // shown again.
    void ViewDataChange(int row, const QString& text);
    // OK's checks: false keeps the dialog open (a busbar's reference is
    // refused with C79; another associated circuit's silently, the old
    // reference back); true with `Data` complete.
    bool FormCloseQuery();

    // The text shown in a row of the grid; whether the row is locked (its
    // rule); the grid's line of a row.
    QString Cell(int row) const;
    bool RowLocked(int row) const;
    int LineOf(int row) const { return row >= 1 && row <= rowCount ? row - 1 : -1; }
    // The pole step before an exchange between the record and the grid: no
    // device, no poles; an unset arrangement takes the first one the circuit allows.
    void PoleStep();

    QRadioButton* PredCir = nullptr;
    QRadioButton* OrgCir = nullptr;
    QRadioButton* SuccCir = nullptr;
    QTableWidget* ViewData = nullptr;
    // The circuit's symbol line, one symbol a row.
    QTableWidget* ViewSchema = nullptr;
    bool FBornierChanged = false;

    TRecCir Data{};
    TRecCir FCirInitial{};
    QString OldRep;
    QString TheList;
    TMDIChild* CurDoc = nullptr;

protected:
    // The dialog opens where, and as large as, the user left it.
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void setCell(int row, const QString& text);
    void applyLocks();
    void fillSchema();
    void lockRow(int row, bool locked);
    void fillFromData();
    bool FFilling = false;
    bool FLocked[rowCount + 1] = {};
    std::unique_ptr<TFormPlacement> FormPlacement1;
};

} // namespace fer
