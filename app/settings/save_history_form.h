#pragma once
// The dialog "Historique des enregistrements": the project's saves, one row
// each, with a note the user may write; rows or the whole history deleted.
#include "settings/save_history_model.h"

#include <QDialog>
#include <QStringList>
#include <memory>

class QPushButton;
class QTableWidget;

namespace fer {

class TFormPlacement;

class TSaveHistoryFrm : public QDialog {
    Q_OBJECT
public:
    // `advancement`: the texts of the project's study states, valued 0, 1, 2...
    TSaveHistoryFrm(TSaveHistoryModel& model, QStringList advancement, QWidget* owner = nullptr);
    ~TSaveHistoryFrm() override;
    QTableWidget* Grid() const { return FGrid; }
    QPushButton* BtnClear = nullptr;
    QPushButton* BtnDelete = nullptr;
    void Refresh();

protected:
    void done(int r) override;

private:
    TSaveHistoryModel& FModel;
    QStringList FAdvancement;
    QTableWidget* FGrid = nullptr;
    std::unique_ptr<TFormPlacement> FPlacement;
    bool FFilling = false;
};

} // namespace fer
