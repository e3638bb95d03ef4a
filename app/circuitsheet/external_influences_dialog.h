#pragma once
// "Influences externes": the risks and corrections of a circuit's
// complementary factor KExp, bound to TCoeffCirModel.
#include "circuitsheet/external_influences.h"

#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;

namespace fer {

class TCoeffCir : public QDialog {
    Q_OBJECT
public:
    // `model` holds the circuit's values and is changed as the user edits.
    TCoeffCir(TCoeffCirModel& model, QWidget* parent = nullptr);

    // Shows the factors of the standard's family and enables what the method allows.
    void FormShow(const QString& familleNorme);

    QCheckBox* dxBE2 = nullptr;
    QCheckBox* dxBE3 = nullptr;
    QCheckBox* dxAN3 = nullptr;
    QCheckBox* dxResSol = nullptr;
    QDoubleSpinBox* dxKResSol = nullptr;
    QDoubleSpinBox* dxKAutre = nullptr;
    QLineEdit* ValBE2 = nullptr;
    QLineEdit* ValBE3 = nullptr;
    QLineEdit* ValAN3 = nullptr;
    QLineEdit* dxKExp = nullptr;

private:
    void dxDBKautresChange();
    void Affiche();

    TCoeffCirModel& FModel;
    bool FInitialized = false;
};

// Edits the circuit's external influences; true for OK (the model then holds
// the new values), false for Cancel (the model is given back as it was).
bool EditInfluencesExternes(TCoeffCirModel& model, const QString& familleNorme, QWidget* parent);

} // namespace fer
