#pragma once
// The modal window "Vérification réseau ASI" that shows the lines of the UPS
// network check in a grid.
#include "boardforms/ups_network_check.h"

#include <QDialog>

class QTableWidget;
class QPushButton;

namespace fer {

class TFenVerifASI : public QDialog {
public:
    TFenVerifASI(TVerifResASI& check, QWidget* parent = nullptr);

    QTableWidget* gdASI = nullptr;
    QPushButton* btOk = nullptr;

    static constexpr int kDesignedRows = 16;
    static constexpr int kDefaultColWidth = 125;

private:
    void FormCreate(TVerifResASI& check);
    void RemplitGrille(const TVerifResASI& check);
};

// Shows the check of a board's or transformer's record (`isCircuit` false:
// the record is copied into a zeroed distribution buffer) or of the circuit
// `rec` (`isCircuit` true). Nothing is written back.
void AfficheVerifASI(TProjectDocument& doc, const TRecCir& rec, const TTRec& dist, bool isCircuit);

} // namespace fer
