/*
 * Shows a TPropSchemaModel in a small dialog and sends each edit back to it. FirstInit loads the
 * model and then the controls. From then on an edit goes to the model first, and showValues copies
 * the model back when the edit may have moved another value. The m_showing flag keeps that copying
 * from being taken for new edits.
 */
#include "boarddiagram/column_image_properties_dialog.h"

#include "controls/form_placement.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace fer {

namespace {

// The box is created without a parent and gets one when the layout it is placed in is attached to
// the dialog.
QSpinBox* Spin(int low, int high)
{
    auto* s = new QSpinBox;
    s->setRange(low, high);
    return s;
}

} // namespace

TPropSchema::TPropSchema(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PropSchema"));
    setWindowTitle(QStringLiteral("Propriétés du schéma"));
    auto* layout = new QVBoxLayout(this);
    dxEdit1 = new QLineEdit;
    dxEdit1->setObjectName(QStringLiteral("dxEdit1"));
    dxEdit1->setReadOnly(true);
    dxEdit1->setMinimumWidth(260);
    layout->addWidget(dxEdit1);
    LblNonTrouve = new QLabel(QStringLiteral("Non trouvé"));
    LblNonTrouve->setObjectName(QStringLiteral("LblNonTrouve"));
    LblNonTrouve->setStyleSheet(QStringLiteral("color: red"));
    LblNonTrouve->hide();
    layout->addWidget(LblNonTrouve);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("X:")), 0, 0);
    // The limits are those of int16_t, the type to which the model narrows both places when it
    // writes the record.
    grid->addWidget(dxSpinX0 = Spin(-32768, 32767), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Y:")), 0, 2);
    grid->addWidget(dxSpinY0 = Spin(-32768, 32767), 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Echelle:")), 1, 0);
    grid->addWidget(dxSpinProportionX = Spin(TPropSchemaModel::kMinScale, TPropSchemaModel::kMaxScale), 1, 1);
    grid->addWidget(dxSpinProportionY = Spin(TPropSchemaModel::kMinScale, TPropSchemaModel::kMaxScale), 1, 3);
    dxChkProportional = new QCheckBox(QStringLiteral("Proportionnel"));
    grid->addWidget(dxChkProportional, 2, 1, 1, 3);
    layout->addLayout(grid);
    Label5 = new QLabel;
    layout->addWidget(Label5);
    chkDefault = new QCheckBox(QStringLiteral("Options par défaut"));
    layout->addWidget(chkDefault);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    // The pointer names QDialog's method, but accept is virtual, so OK runs the version at the end
    // of this file.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Each edit goes to the model, which may move the other scale.
    connect(dxSpinX0, &QSpinBox::valueChanged, this, [this](int v) { Model.SetX0(v); });
    // Needs no m_showing test: while values are being shown, the setter only stores again the
    // value the model just gave.
    connect(dxSpinY0, &QSpinBox::valueChanged, this, [this](int v) { Model.SetY0(v); });
    connect(dxSpinProportionX, &QSpinBox::valueChanged, this, [this](int v) {
        // Without this test, showing a proportional record with scales 50 and 80 would send 50
        // back through SetScaleX, and the model's 80 would be overwritten before its own box was
        // filled.
        if (m_showing)
            return;
        Model.SetScaleX(v);
        showValues();
    });
    connect(dxSpinProportionY, &QSpinBox::valueChanged, this, [this](int v) {
        if (m_showing)
            return;
        Model.SetScaleY(v);
        showValues();
    });
    connect(dxChkProportional, &QCheckBox::toggled, this, [this](bool v) {
        if (m_showing)
            return;
        Model.SetProportional(v);
        showValues();
    });
    connect(chkDefault, &QCheckBox::toggled, this, [this](bool v) { Model.SetDefaultValues(v); });
    // The place only.
    m_placement = std::make_unique<TFormPlacement>(*this, QStringLiteral("PropSchemaForm\\"), false);
    m_placement->Restore();
}

TPropSchema::~TPropSchema()
{
    // Runs while the dialog's widgets still exist, and after OK and Annuler alike.
    if (m_placement)
        m_placement->Save();
}

void TPropSchema::FirstInit(const TInsertImg& image, const QString& absoluteFile, const QString& standardFolder)
{
    // The model is filled first because all the controls below read from it.
    Model.FirstInit(image, absoluteFile, standardFolder);
    // The file's name shortened in its middle to the box's width.
    const int box = dxEdit1->isVisible() ? dxEdit1->width() : dxEdit1->minimumWidth();
    // With the minimum width of 260 the name gets 252 pixels; it never gets fewer than 40. The
    // tooltip carries the full name.
    const int width = std::max(40, box - 8);
    dxEdit1->setText(QFontMetrics(dxEdit1->font()).elidedText(Model.FileName(), Qt::ElideMiddle, width));
    dxEdit1->setToolTip(Model.FileName());
    LblNonTrouve->setVisible(Model.NotFound());
    Label5->setText(Model.SizeLabel());
    dxChkProportional->setEnabled(Model.ProportionalEnabled());
    showValues();
}

void TPropSchema::showValues()
{
    // Qt calls these handlers directly from setValue and setChecked, so the flag covers each
    // signal raised until it is cleared at the end. A return placed in between would leave later
    // scale edits ignored.
    m_showing = true;
    dxSpinX0->setValue(Model.X0());
    dxSpinY0->setValue(Model.Y0());
    dxSpinProportionX->setValue(Model.ScaleX());
    dxSpinProportionY->setValue(Model.ScaleY());
    dxChkProportional->setChecked(Model.Proportional());
    chkDefault->setChecked(Model.DefaultValues());
    m_showing = false;
}

void TPropSchema::accept()
{
    // A value typed but not yet taken by its box counts.
    for (QSpinBox* s : {dxSpinX0, dxSpinY0, dxSpinProportionX, dxSpinProportionY})
        s->interpretText();
    // Comes last, so that the values just read from the typed text have reached the model through
    // valueChanged before the dialog closes with its result.
    QDialog::accept();
}

} // namespace fer
