#pragma once
// The dialog "Affecter": the values to give at once to the circuits of the
// selection, of the current distribution or of the whole project.
#include "settings/assign_model.h"

#include <QDialog>

#include <functional>
#include <memory>

class QComboBox;
class QTableWidget;

namespace fer {

class TRadioGroupEx;

class TFormPlacement;

class TAffecterFrm : public QDialog {
    Q_OBJECT
public:
    // `createIndice` opens the revision indices with a new row of that name;
    // true when the user confirmed it.
    TAffecterFrm(TAffecterModel::TInit init, std::function<bool(const QString&)> createIndice,
                 QWidget* owner = nullptr);
    ~TAffecterFrm() override;
    TAffecterModel& Model() { return FModel; }
    QTableWidget* Affectation() const { return FGrid; }
    QComboBox* IndiceCombo() const { return FIndice; }
    QComboBox* ModeCombo() const { return FMode; }
    QComboBox* TerreCombo() const { return FTerre; }
    TRadioGroupEx* RdGrpEtendue() const { return FEtendue; }
    // Shows the model's state in the grid.
    void Refresh();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void done(int r) override;

private:
    void CellClicked(int row, int column);
    void IndiceEdited();
    void LayoutColumns();
    TAffecterModel FModel;
    std::function<bool(const QString&)> FCreateIndice;
    QTableWidget* FGrid = nullptr;
    QComboBox* FIndice = nullptr;
    QComboBox* FMode = nullptr;
    QComboBox* FTerre = nullptr;
    TRadioGroupEx* FEtendue = nullptr;
    std::unique_ptr<TFormPlacement> FPlacement;
    bool FClickProcessing = false;
};

} // namespace fer
