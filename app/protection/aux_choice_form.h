#pragma once
// The dialog "Choix des auxiliaires requis": the motor control, up to three
// coils and six auxiliary contacts (with their symbols and counts) of a
// protection, over TChoixAuxiliairesModel. The caller sets the coded text and
// the controller, shows the dialog, and on OK reads the coded text and its
// translation.
#include "protection/aux_choice_model.h"

#include <QDialog>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace fer {

class TChoixAuxiliairesFrm : public QDialog {
public:
    TChoixAuxiliairesFrm(TControleurAuxiliaires& controller, const QString& codes, QWidget* parent = nullptr);

    // "Auxiliaires de %s / %s:" with the device and the circuit.
    void SetCaption(const QString& device, const QString& circuit);
    QString CodeChaineAuxiliaires() const { return m_model.CodeChaineAuxiliaires(); }
    QString ChaineAuxiliaires() const;
    TChoixAuxiliairesModel& Model() { return m_model; }
    void accept() override;

private:
    struct TRowWidgets {
        QComboBox* code = nullptr;
        QComboBox* symbol = nullptr;
        QSpinBox* count = nullptr;
        QPushButton* remove = nullptr;
    };
    void refresh();
    void fillCodes(QComboBox* box, const QStringList& codes, const QString& current);

    TControleurAuxiliaires& m_ctrl;
    TChoixAuxiliairesModel m_model;
    QLabel* m_caption = nullptr;
    QCheckBox* m_motor = nullptr;
    std::array<TRowWidgets, kMaxBobines> m_coils{};
    std::array<TRowWidgets, kMaxAuxiliaires> m_contacts{};
    QPushButton* m_addCoil = nullptr;
    QPushButton* m_addContact = nullptr;
    QLabel* m_translated = nullptr;
    bool m_refreshing = false;
};

} // namespace fer
