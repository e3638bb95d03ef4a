#pragma once
// The supply dialog "Source": the supply's reference, nature, earthing
// system, contents, power and voltage, its link to the main board and the
// results of its calculation, over the editing model (source_form_model.h).
#include "sources/source_form_model.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QSpinBox;
class QTabWidget;

namespace fer {

class TSource;

class TGenForm : public QDialog {
public:
    TGenForm(TSource& source, QWidget* parent = nullptr);

    TGenFormModel& Model() { return FModel; }
    // The editors filled from the supply; the board's earthing, voltage and
    // contents kept as they are when the dialog opens.
    void FirstInit();
    // OK: the record into the supply, the main board checked and aligned on
    // it, the calculation offered (CloseQuery, CloseEdit).
    void BtnOKClick();
    // "Calculer": the supply calculated from what the dialog holds.
    void BtnCalculClick();

    // The editors, for the tests and the keyboard.
    QLineEdit* Repere() const { return FRepere; }
    QComboBox* Nature() const { return FNature; }
    QComboBox* Schema() const { return FSchema; }
    QComboBox* Contenu() const { return FContenu; }
    QComboBox* Liaison() const { return FLiaison; }
    QListWidget* ResultatsListe() const { return FResultats; }

private:
    void Affiche();
    void AfficheTitre();
    void RepereEdite();

    TGenFormModel FModel;
    bool FInitialized = false;
    uint8_t FOldSchema = 0, FOldContenu = 0;
    int16_t FOldUTransfo = 0;
    QLabel* FTitre = nullptr;
    QLabel* FStyle = nullptr;
    QTabWidget* FPages = nullptr;
    QLineEdit* FRepere = nullptr;
    QComboBox* FNature = nullptr;
    QComboBox* FSchema = nullptr;
    QComboBox* FContenu = nullptr;
    QSpinBox* FPuissance = nullptr;
    QSpinBox* FTension = nullptr;
    QComboBox* FLiaison = nullptr;
    QSpinBox* FLongueur = nullptr;
    QLineEdit* FPose = nullptr;
    QLineEdit* FType = nullptr;
    QSpinBox* FNbPhase = nullptr;
    QDoubleSpinBox* FSectionPhase = nullptr;
    QCheckBox* FForcePhase = nullptr;
    QCheckBox* FVerrou = nullptr;
    QLabel* FTableau = nullptr;
    QListWidget* FResultats = nullptr;
};

// Runs the dialog in place of its window (tests): true for OK.
extern std::function<bool(TGenForm& form)> ExecGenForm;

} // namespace fer
