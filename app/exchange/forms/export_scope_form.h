#pragma once
// The dialog "Etendue": which distributions an export by model transfers,
// all of them or those ticked in the tree of each supply's distributions.
#include "exchange/exchange_project.h"

#include <QDialog>
#include <optional>
#include <vector>

class QRadioButton;
class QTreeWidget;

namespace fer {

class TFormPlacement;

class TEtendueExpFrm : public QDialog {
    Q_OBJECT
public:
    TEtendueExpFrm(const std::vector<TExchangeProject::TScopeNode>& nodes, QWidget* owner = nullptr);
    ~TEtendueExpFrm() override;
    QRadioButton* RbToutes = nullptr;
    QRadioButton* RbSelection = nullptr;
    QTreeWidget* ListDistrib = nullptr;
    // After OK: the ticked distributions in tree order with "Sélection", else none (every distribution).
    QStringList Selection() const;

protected:
    void done(int r) override;

private:
    std::unique_ptr<TFormPlacement> FPlacement;
};

// Shows the dialog: none when cancelled, else the selection.
std::optional<QStringList> AskExportScope(TExchangeProject& project, QWidget* owner);
// Stands in for the modal run of the dialog (tests): its result.
extern std::function<int(TEtendueExpFrm&)> ExportScopeFormHook;

} // namespace fer
