#pragma once
// "Circuit associé": the edit of an associated circuit from its circuit
// sheet. The neighbour it hangs on (the previous circuit, its base circuit or
// the next one), its reference, its cable reference and its length; OK
// refuses a busbar's reference and another associated circuit's reference of
// the same distribution. The caller commits `Data` on OK.
#include "records/rec_cir.h"

#include <QDialog>
#include <QString>

class QRadioButton;
class QTableWidget;

namespace fer {

class TMDIChild;

class TCirAssoForm : public QDialog {
    Q_OBJECT
public:
    // The rows of the grid that this dialog edits (the rows of the circuit
    // sheet's associated-circuit grid).
    enum Row { rowRepCir = 2, rowRepCable = 17, rowLongueur = 22 };

    // `listSuccPred`: tab-separated, field 1 the previous circuit's
    // reference, field 2 the next one's (either may be empty).
    TCirAssoForm(TMDIChild* owner, const TRecCir& rec, const QString& listSuccPred, QWidget* parent = nullptr);

    // A cell of the grid changed: its rule applied to `Data`, the cells
    // shown again.
    void ViewDataChange(int row, const QString& text);
    // OK's checks: false keeps the dialog open (a busbar's reference is
    // refused with C79; another associated circuit's silently, the old
    // reference back); true with `Data` complete.
    bool FormCloseQuery();

    // The text shown in a row of the grid; whether the row is read-only.
    QString Cell(int row) const;
    bool RowLocked(int row) const;

    QRadioButton* PredCir = nullptr;
    QRadioButton* OrgCir = nullptr;
    QRadioButton* SuccCir = nullptr;
    QTableWidget* ViewData = nullptr;

    TRecCir Data{};
    TRecCir FCirInitial{};
    QString OldRep;
    QString TheList;
    TMDIChild* CurDoc = nullptr;

protected:
    void done(int result) override;

private:
    int lineOf(int row) const;
    void setCell(int row, const QString& text);
    void lockRow(int row, bool locked);
    void fillFromData();
    bool FFilling = false;
};

} // namespace fer
