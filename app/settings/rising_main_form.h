#pragma once
// The assistant "Colonne montante": the number of levels, their height and
// consumption, the riser's kind, its head protection, indirect contacts and
// conductors.
#include "settings/rising_main.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QSpinBox;

namespace fer {

// The pick lists of the circuits' fields: line k names code k + 1.
struct TColonneLabels {
    QStringList protections, contacts, conducteurs;
};

class TColonneForm : public QDialog {
    Q_OBJECT
public:
    // `battery`: the normal supply is a battery (no prefabricated riser).
    TColonneForm(const TColonneInput& start, bool battery, const TColonneLabels& labels = {},
                 QWidget* owner = nullptr);
    TColonneInput Input() const;
    QSpinBox* Niveaux = nullptr;
    QLineEdit* Hauteur = nullptr;
    QLineEdit* Consommation = nullptr;
    QComboBox* TypeConduit = nullptr;
    QComboBox* Protection = nullptr;
    QComboBox* Contacts = nullptr;
    QComboBox* Conducteurs = nullptr;

private:
    TColonneInput FStart;
};

} // namespace fer
