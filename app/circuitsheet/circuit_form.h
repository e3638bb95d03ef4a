#pragma once
// The circuit sheet dialog "Fiche circuit": the pages of one circuit in a
// stacked widget chosen from a navigation list, bound to TCirFormModel.
#include "circuitsheet/circuit_form_model.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QDoubleSpinBox;
class QStackedWidget;
class QTabWidget;
class QToolButton;
class QTreeWidget;

namespace fer {

class TProjectDocument;

class TCirForm : public QDialog {
    Q_OBJECT
public:
    TCirForm(TProjectDocument& doc, QWidget* parent);

    // Loads circuit `rec` (number `no`) into the sheet.
    void FirstInit(const TRecCir& rec, int no, bool interne);
    // Makes the page named `name` ("TSCircuit", "TSConformite") current.
    void SetActivePage(const QString& name);
    QString ActivePage() const;

    TCirFormModel& Model() { return FModel; }

    // Controls, named after the sheet's fields.
    QLabel* LongStyle = nullptr;
    QLabel* ShortStyle = nullptr;
    QLabel* LblEtat = nullptr;
    QListWidget* Items = nullptr;
    QStackedWidget* PCCircuit = nullptr;
    QLineEdit* dxRepCir = nullptr;
    QLabel* dxTabAmont = nullptr;
    QLineEdit* dxzDesiCir = nullptr;
    QLineEdit* dxConsommation = nullptr;
    QSpinBox* dxLongueur = nullptr;
    QDoubleSpinBox* dxDUMax = nullptr;
    QDoubleSpinBox* dxCosPhi = nullptr;
    QLabel* dxCable = nullptr;
    QLabel* dxNeutre = nullptr;
    QLabel* dxPE = nullptr;
    QTabWidget* PCConformite = nullptr;
    QLabel* Panel1 = nullptr;
    QLabel* Panel3 = nullptr;
    QTreeWidget* dxInspectorAll = nullptr;
    QTreeWidget* dxInspectorDefaults = nullptr;
    QToolButton* BtnVerrou = nullptr;
    QPushButton* BtnCalcul = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnAnnuler = nullptr;

    void BtnCalculClick();
    void BtnVerrouClick();
    void BtnOKClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildCircuitPage();
    void BuildConformitePage();
    void AfficheChamps();
    void AfficheConformite();
    void UpdateEtat();
    void PCCircuitChange();

    TCirFormModel FModel;
    bool FRefilling = false;
};

} // namespace fer
