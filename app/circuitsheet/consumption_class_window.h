#pragma once
// The window "Circuits de la classe de consommation": the class of the
// circuit with its coefficients, and the circuits that share it.
#include "circuitsheet/consumption_class.h"

#include <QDialog>

class QTableWidget;

namespace fer {

class TCirsClConso : public QDialog {
    Q_OBJECT
public:
    TCirsClConso(const TCirsClConsoData& data, QWidget* parent);

    QTableWidget* SprCoefs = nullptr;
    QTableWidget* SprCirs = nullptr;
};

} // namespace fer
