// The circuit page's complementary factor ("Complémentaire:") with the button
// of the external influences behind it, the cumulated factor ("Correction
// totale:") and the cable's CPR class with its forcing.
#include "catalogues/cpr_classes.h"
#include "circuitsheet/cable_fire_class.h"
#include "circuitsheet/circuit_form.h"
#include "circuitsheet/numeric_field_guard.h"
#include "circuitsheet/correction_factors.h"
#include "circuitsheet/external_influences_button.h"
#include "circuitsheet/external_influences_dialog.h"
#include "document/project_document.h"
#include "helpers/circuit_adjustments.h"
#include "helpers/message_dialogs.h"
#include "helpers/number_helpers.h"
#include "records/rec_cir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>

namespace fer {

namespace {

// A row of the circuit page holding several editors side by side.
QHBoxLayout* EditorsRow(QWidget* page, QWidget*& row)
{
    // Two things come back: the layout as the result and the new widget through `row`. The editors
    // take `row` as their parent, and the page owns the row.
    row = new QWidget(page);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

} // namespace

// Creates the factor's editor, its button and the read-only total. The widgets stay empty of
// circuit data until UpdateCoefficientComplementaire fills them. The editor and its button share
// one row widget, which the update relies on to hide them together with their caption.
void TCirForm::BuildCoefficientComplementaire(QWidget* page, QFormLayout* form)
{
    QWidget* row = nullptr;
    QHBoxLayout* layout = EditorsRow(page, row);
    dxKexp = new QDoubleSpinBox(row);
    dxKexp->setObjectName(QStringLiteral("dxKexp"));
    dxKexp->setRange(0.1, 2.0);
    dxKexp->setDecimals(2);
    dxKexp->setSingleStep(0.05);
    dxKexpButton = new QToolButton(row);
    dxKexpButton->setObjectName(QStringLiteral("dxKexpButton"));
    dxKexpButton->setText(QStringLiteral("..."));
    dxKexpButton->setToolTip(QStringLiteral("Influences externes"));
    layout->addWidget(dxKexp, 1);
    layout->addWidget(dxKexpButton);
    form->addRow(QStringLiteral("Complémentaire:"), row);
    dxDBKCumule = new QLineEdit(page);
    dxDBKCumule->setObjectName(QStringLiteral("dxDBKCumule"));
    dxDBKCumule->setReadOnly(true);
    form->addRow(QStringLiteral("Correction totale:"), dxDBKCumule);
    // Leaving the field writes the factor only if it changed. The value is narrowed to float
    // first, as 0.85 held as a double is not equal to 0.85 held as a float, and an untouched field
    // would otherwise look edited.
    connect(dxKexp, &QDoubleSpinBox::editingFinished, this, [this] {
        if (FRefilling || !FModel.FInitialized || FModel.Verrouille() || FModel.CurDoc.GetModifInterdite() ||
            float(dxKexp->value()) == FModel.RecCir.DataSais.KexP)
            return;
        SetKExp(FModel, float(dxKexp->value()));
        AfficheChamps();
    });
    connect(dxKexpButton, &QToolButton::clicked, this, &TCirForm::dxKexpButtonClick);
}

void TCirForm::UpdateCoefficientComplementaire()
{
    const TRecCir& r = FModel.RecCir;
    {
        const QSignalBlocker quiet(dxKexp);
        // A stored factor of zero or less means none was given and shows as the neutral 1.00. The
        // spin box also keeps what it shows within its range of 0.1 to 2.0.
        dxKexp->setValue(r.DataSais.KexP > 0 ? double(r.DataSais.KexP) : 1.0);
    }
    // The product of the circuit's factors as they stand now.
    TRecCir factors = r;
    // The product is worked out on the copy, so refreshing the display leaves the model's record
    // alone.
    UpdateKCumule(factors);
    dxDBKCumule->setText(ShownDecimal(double(factors.CirCoefs.KCumule), 3));
    const bool libre = !FModel.Verrouille() && !FModel.CurDoc.GetModifInterdite();
    dxKexp->setReadOnly(!libre);
    // The busbar's receiver has no cable factors.
    dxKexpButton->setVisible(!FModel.Verrouille() && r.DataSais.TypRecepteur != 10);
    // The editor's parent is the row widget and the row's parent is the page, so the page's layout
    // must be the form for the row to be found. With another layout the cast gives null and the
    // row stays as it is.
    if (auto* rows = qobject_cast<QFormLayout*>(dxKexp->parentWidget()->parentWidget()->layout()))
        rows->setRowVisible(dxKexp->parentWidget(), r.DataSais.TypRecepteur != 10);
}

void TCirForm::dxKexpButtonClick()
{
    // The button is hidden on a locked circuit but not when the project forbids changes, so the
    // click tests both again.
    if (!FModel.FInitialized || FModel.Verrouille() || FModel.CurDoc.GetModifInterdite())
        return;
    // A factor typed and not left yet is taken first, unless its field refuses it.
    if (float(dxKexp->value()) != FModel.RecCir.DataSais.KexP && TNumericFieldGuard::Refusal(*dxKexp).isEmpty())
        SetKExp(FModel, float(dxKexp->value()));
    TCoeffCirModel influences = InfluencesDe(FModel);
    // The warning needs both answers: the dialog accepted, then the influences applied. Cancelling
    // skips AppliqueInfluences altogether.
    if (EditInfluencesExternes(influences, FamilleNormeDe(FModel), this) && AppliqueInfluences(FModel, influences))
        ShowMessageEx(QStringLiteral("Vérifier la compatibilité  de cette influence externe avec les composants du "
                                     "circuit selon les règles de la norme."),
                      this);
    // Refreshed even after a cancel, because a factor typed before the click may have been stored
    // above.
    AfficheChamps();
}

void TCirForm::BuildClasseCPR(QWidget* page, QFormLayout* form)
{
    QWidget* row = nullptr;
    QHBoxLayout* layout = EditorsRow(page, row);
    dxClasse = new QComboBox(row);
    dxClasse->setObjectName(QStringLiteral("dxClasse"));
    const QStringList& classes = CprClassLabels();
    // The class code travels as the item's data. At this point it equals the position, but
    // UpdateClasseCPR may append other codes later, so readers must use the data.
    for (int code = 0; code < classes.size(); ++code)
        dxClasse->addItem(classes.at(code), code);
    dxClasseForce = new QCheckBox(QStringLiteral("Forcer l'utilisation de l'Euroclasse"), row);
    dxClasseForce->setObjectName(QStringLiteral("dxClasseForce"));
    layout->addWidget(dxClasse, 1);
    layout->addWidget(dxClasseForce);
    form->addRow(QStringLiteral("Classe CPR:"), row);
    // `activated` comes from a user's choice and not from setCurrentIndex, so refilling the list
    // does not write back to the model.
    connect(dxClasse, &QComboBox::activated, this, [this](int index) {
        if (FRefilling || index < 0)
            return;
        if (SetClasseCPR(FModel, uint8_t(dxClasse->itemData(index).toInt())))
            AfficheChamps();
    });
    connect(dxClasseForce, &QCheckBox::clicked, this, [this](bool checked) {
        if (FRefilling)
            return;
        // Forcing changes whether the class can be chosen, so the fields are refreshed to open or
        // close the list.
        SetClasseCPRForce(FModel, checked);
        AfficheChamps();
    });
}

void TCirForm::UpdateClasseCPR()
{
    const TRecCir& r = FModel.RecCir;
    {
        const QSignalBlocker quiet(dxClasse);
        int index = dxClasse->findData(int(r.CodeCPRCable));
        // A code with no item of its own is added under its number, so the list can show what the
        // record holds. The next refresh finds that item by its data and does not add it twice.
        if (index < 0) {
            dxClasse->addItem(QString::number(r.CodeCPRCable), int(r.CodeCPRCable));
            index = dxClasse->count() - 1;
        }
        dxClasse->setCurrentIndex(index);
    }
    {
        const QSignalBlocker quiet(dxClasseForce);
        dxClasseForce->setChecked(r.CodeCPRCableForce);
    }
    // Both editors close on a locked circuit or a project that forbids changes; the forcing box
    // needs nothing more.
    const bool libre = !FModel.Verrouille() && !FModel.CurDoc.GetModifInterdite();
    // The class is chosen only while it is forced.
    dxClasse->setEnabled(libre && ClasseCPREditable(FModel));
    dxClasseForce->setEnabled(libre);
}

} // namespace fer
