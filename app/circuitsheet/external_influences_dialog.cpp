/*
 * Builds the modal dialog for the external influences and keeps its controls and a TCoeffCirModel
 * in step. Every user change goes through dxDBKautresChange, which reads all the controls into the
 * model, has it recalculate and shows the result again through Affiche. FInitialized separates the
 * user's changes from those the code makes itself. EditInfluencesExternes runs the whole cycle:
 * FormShow must come before the dialog is executed, since until then changes are ignored.
 */
#include "circuitsheet/external_influences_dialog.h"

#include "controls/form_placement.h"
#include "helpers/number_helpers.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace fer {

namespace {

QLineEdit* ReadOnly(QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setReadOnly(true);
    return e;
}

} // namespace

TCoeffCir::TCoeffCir(TCoeffCirModel& model, QWidget* parent)
    : QDialog(parent)
    , FModel(model)
{
    setObjectName(QStringLiteral("CoeffCirForm"));
    setWindowTitle(QStringLiteral("Influences externes"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    // Takes the member pointers by reference because it creates the widgets they will point to.
    // The caption belongs to the box, so the box serves as the row's label and the factor as its
    // field.
    const auto risk = [&](QCheckBox*& box, QLineEdit*& value, const QString& caption, const char* name) {
        box = new QCheckBox(caption, this);
        box->setObjectName(QLatin1String(name));
        value = ReadOnly(this);
        form->addRow(box, value);
        connect(box, &QCheckBox::toggled, this, &TCoeffCir::dxDBKautresChange);
    };
    risk(dxBE2, ValBE2, QStringLiteral("Risques d'incendie BE2"), "dxBE2");
    risk(dxBE3, ValBE3, QStringLiteral("Risques d'explosion BE3"), "dxBE3");
    risk(dxAN3, ValAN3, QStringLiteral("Risques solaires AN3"), "dxAN3");
    dxResSol = new QCheckBox(QStringLiteral("Résistivité du sol"), this);
    dxResSol->setObjectName(QStringLiteral("dxResSol"));
    dxKResSol = new QDoubleSpinBox(this);
    dxKResSol->setObjectName(QStringLiteral("dxKResSol"));
    dxKResSol->setRange(0.1, 2);
    dxKResSol->setSingleStep(0.05);
    dxKResSol->setDecimals(2);
    form->addRow(dxResSol, dxKResSol);
    connect(dxResSol, &QCheckBox::toggled, this, &TCoeffCir::dxDBKautresChange);
    // editingFinished fires on Enter or loss of focus, not on setValue, so a half-typed number is
    // not recalculated and Affiche does not set it off.
    connect(dxKResSol, &QDoubleSpinBox::editingFinished, this, &TCoeffCir::dxDBKautresChange);
    dxKAutre = new QDoubleSpinBox(this);
    dxKAutre->setObjectName(QStringLiteral("dxKAutre"));
    dxKAutre->setRange(0.1, 5);
    dxKAutre->setSingleStep(0.1);
    dxKAutre->setDecimals(3);
    form->addRow(QStringLiteral("Autres corrections"), dxKAutre);
    connect(dxKAutre, &QDoubleSpinBox::editingFinished, this, &TCoeffCir::dxDBKautresChange);
    dxKExp = ReadOnly(this);
    dxKExp->setObjectName(QStringLiteral("dxKExp"));
    form->addRow(QStringLiteral("Coefficient total complémentaire"), dxKExp);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void TCoeffCir::FormShow(const QString& familleNorme)
{
    // Holds back dxDBKautresChange while the controls are filled. Without it the first box ticked
    // by Affiche would read the others, not yet filled, back into the model.
    FInitialized = false;
    FModel.FormShow(familleNorme);
    // The soil only for a buried method, the sun only in the open.
    dxResSol->setEnabled(FModel.FPoseEnterree);
    dxAN3->setEnabled(!FModel.FPoseEnterree);
    Affiche();
    FInitialized = true;
}

void TCoeffCir::Affiche()
{
    // The earlier state is put back rather than true: called from FormShow the flag stays false
    // until FormShow ends, called from dxDBKautresChange it returns to true.
    const bool was = FInitialized;
    FInitialized = false;
    dxBE2->setChecked(FModel.BE2);
    dxBE3->setChecked(FModel.BE3);
    dxAN3->setChecked(FModel.AN3);
    dxResSol->setChecked(FModel.ResSol);
    dxKResSol->setValue(FModel.KResSol);
    // The soil factor can be typed only when its own box is ticked as well, so this is set again
    // after each change, unlike the two boxes enabled once in FormShow.
    dxKResSol->setEnabled(FModel.FPoseEnterree && FModel.ResSol);
    dxKAutre->setValue(FModel.KAutre);
    ValBE2->setText(ShownDecimal(FModel.ValBE2, 2));
    ValBE3->setText(ShownDecimal(FModel.ValBE3, 2));
    ValAN3->setText(ShownDecimal(FModel.ValAN3, 2));
    dxKExp->setText(ShownDecimal(FModel.KExp, 4));
    FInitialized = was;
}

void TCoeffCir::dxDBKautresChange()
{
    if (!FInitialized)
        return;
    FModel.BE2 = dxBE2->isChecked();
    FModel.BE3 = dxBE3->isChecked();
    FModel.AN3 = dxAN3->isChecked();
    FModel.ResSol = dxResSol->isChecked();
    FModel.KResSol = dxKResSol->value();
    FModel.KAutre = dxKAutre->value();
    FModel.Recalcule();
    // Recalcule may change KAutre as well as KExp when the limit applies, so all the controls are
    // shown again, not just the total.
    Affiche();
}

bool EditInfluencesExternes(TCoeffCirModel& model, const QString& familleNorme, QWidget* parent)
{
    // Copied before FormShow, which may already change the model for the installation method;
    // Cancel must undo that too.
    const TCoeffCirModel before = model;
    TCoeffCir dialog(model, parent);
    TFormPlacement placement(dialog, QStringLiteral("CoeffCirForm\\"), false);
    placement.Restore();
    dialog.FormShow(familleNorme);
    const bool ok = platform::ExecDialog(dialog) == QDialog::Accepted;
    // The placement is saved after OK and Cancel alike; only the model depends on the answer.
    placement.Save();
    if (ok)
        return true;
    model = before;
    return false;
}

} // namespace fer
