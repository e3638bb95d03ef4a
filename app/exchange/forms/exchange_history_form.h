#pragma once
// The window "Historique des échanges": one view of the project's exchange
// journal, rows grouped by kind of exchange or not, the recipient, subject
// and comment editable, rows or the whole view deleted; OK keeps the changes,
// "Annuler" drops them.
#include "exchange/exchange_history_model.h"

#include <QDialog>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QPushButton;
class QTreeWidget;

namespace fer {

class TFormPlacement;

class TExchangeHistoryFrm : public QDialog {
    Q_OBJECT
public:
    TExchangeHistoryFrm(TExchangeHistoryModel& model, QWidget* owner = nullptr);
    ~TExchangeHistoryFrm() override;
    QTreeWidget* Grid() const { return FGrid; }
    QPushButton* BtnClear = nullptr;
    QPushButton* BtnDelete = nullptr;
    QAction* ActGrouper = nullptr;
    QAction* ActDevelopper = nullptr;
    QAction* ActReduire = nullptr;
    QMenu* PopupMenu = nullptr;
    // Rows the grid shows, group rows included.
    int ShownRowCount() const;
    // Deletes the rows selected in the grid.
    void DeleteSelection();
    void ClearHistory();
    void Refresh();

protected:
    void done(int r) override;

private:
    TExchangeHistoryModel& FModel;
    QTreeWidget* FGrid = nullptr;
    std::unique_ptr<TFormPlacement> FPlacement;
    bool FGroupingNoted = true;
    bool FFilling = false;
};

// Shows the journal window for one view (ioInconnu: every entry) over
// `owner`; OK commits its changes and marks the project modified when they
// changed the journal. The database's errors reach the caller.
void ShowExchangeHistory(QWidget* owner, TGestionExchangeHistory& journal, TIOType view);
// Stands in for the modal run of the window (tests): the window's result.
extern std::function<int(TExchangeHistoryFrm&)> ExchangeHistoryFormHook;

} // namespace fer
