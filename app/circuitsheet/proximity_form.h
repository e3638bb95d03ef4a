#pragma once
// "Calcul du coefficient de proximité": the grouping of a circuit's cables
// with the others laid beside it, described by the designer (circuits in
// contact, spacing, layers, trays, conduits), bound to TProxiModel. One
// dialog per call, freed at its end.
#include "circuitsheet/proximity_form_model.h"

#include <QDialog>
#include <map>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace fer {

class TProjectDocument;

class TFProxi : public QDialog {
    Q_OBJECT
public:
    TFProxi(TModePose& table, int codeNorme, QWidget* parent = nullptr);
    // The topic "Aide" and F1 open when the standard's own help is not installed.
    static constexpr int kHelpContext = 2017;

    void Executer(const QString& codePose, int nbPh, TModePol cabMode, const TCirParal& cirParal);
    TProxiModel& Model() { return FModel; }

    QSpinBox* Spin(const QString& name) const;
    QComboBox* Combo(const QString& name) const;
    QGroupBox* gpDispoCond = nullptr;
    QGroupBox* gpDispoCir = nullptr;
    QGroupBox* gpDescComp = nullptr;
    QCheckBox* cxDBCheckBoxIsDistInterTab = nullptr;
    QLineEdit* txKN = nullptr;
    QLabel* LblDejaJointif = nullptr;
    QLabel* LblNbCouchesComp = nullptr;
    // The help file of the standard's methods, when there is one.
    QString HelpFile;

private:
    void Refresh();
    QSpinBox* AddSpin(QWidget* group, const QString& name, const QString& caption);
    QComboBox* AddCombo(QWidget* group, const QString& name, const QString& caption);

    TProxiModel FModel;
    std::map<QString, QSpinBox*> FSpins;
    std::map<QString, QComboBox*> FCombos;
    bool FRefreshing = false;
};

// The interactive grouping coefficient: with the standard's coefficient file
// (`fileFound`), the dialog on `cirParal`; true only for OK, `kn` and
// `cirParal` then taking the dialog's. Without the file, its help file is
// opened when there is one, else a warning says the file is missing.
bool SaisirCoefProximite(TProjectDocument& doc, const QString& fileName, const QString& codePose, int nbPh, float& kn,
                         TCirParal& cirParal, bool& fileFound, TModePol cabMode, QWidget* parent);

} // namespace fer
