// The circuit page's protection kinds: "Type de protection", "Protection aux
// contacts indirects" and the overload coefficient, bound to their rules
// (TProtectionKindFields). Each list is worked out again when it is entered.
#include "circuitsheet/circuit_form.h"
#include "circuitsheet/sheet_pick_lists.h"
#include "document/project_document.h"
#include "helpers/message_dialogs.h"
#include "records/rec_cir.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QSignalBlocker>

namespace fer {

namespace {

// The list made again only when its lines differ (a list refilled while its
// drop-down closes would lose the line clicked).
void Fill(QComboBox* box, const QList<TKindItem>& items, int current)
{
    const QSignalBlocker quiet(box);
    bool same = box->count() == items.size();
    for (int i = 0; same && i < items.size(); ++i)
        same = box->itemData(i).toInt() == items.at(i).Code && box->itemText(i) == items.at(i).Text;
    if (!same) {
        box->clear();
        for (const TKindItem& item : items)
            box->addItem(item.Text, int(item.Code));
    }
    box->setCurrentIndex(box->findData(current));
}

} // namespace

void TCirForm::BuildProtectionKinds(QWidget* page, QFormLayout* form)
{
    dxProtBase = new QComboBox(page);
    dxProtBase->setObjectName(QStringLiteral("dxProtBase"));
    dxProtBase->setToolTip(QStringLiteral("Type de protection"));
    dxProtBase->installEventFilter(this);
    form->addRow(QStringLiteral("Type de protection"), dxProtBase);
    dxProtUC = new QComboBox(page);
    dxProtUC->setObjectName(QStringLiteral("dxProtUC"));
    dxProtUC->setToolTip(QStringLiteral("Protection aux contacts indirects"));
    dxProtUC->installEventFilter(this);
    form->addRow(QStringLiteral("Protection aux contacts indirects"), dxProtUC);
    dxkSurC = new QDoubleSpinBox(page);
    dxkSurC->setObjectName(QStringLiteral("dxkSurC"));
    dxkSurC->setDecimals(2);
    dxkSurC->setRange(0.01, 99.99);
    dxkSurC->setSingleStep(0.05);
    dxkSurC->setToolTip(QStringLiteral("Coefficient de surdimensionnement pour la condition de surcharge"));
    form->addRow(QStringLiteral("Coefficient de surdimensionnement"), dxkSurC);
    connect(dxProtBase, qOverload<int>(&QComboBox::activated), this, &TCirForm::dxProtBaseChange);
    connect(dxProtUC, qOverload<int>(&QComboBox::activated), this, &TCirForm::dxProtUCChange);
    connect(dxkSurC, &QDoubleSpinBox::editingFinished, this, [this] {
        if (FRefilling)
            return;
        FKinds.dxkSurCExit(float(dxkSurC->value()));
        AfficheChamps();
    });
}

void TCirForm::UpdateProtectionKinds()
{
    const TRecCir& r = FModel.RecCir;
    Fill(dxProtBase, FKinds.ProtBaseItems(SheetPickList(QStringLiteral("CI"), QStringLiteral("ProtBase"))),
         r.DataSais.ProtBase);
    Fill(dxProtUC, FKinds.ProtUCItems(SheetPickList(QStringLiteral("CI"), QStringLiteral("ProtUC"))),
         r.DataSais.ProtUC);
    const bool libre = !FModel.Verrouille() && !FModel.CurDoc.GetModifInterdite();
    dxProtBase->setEnabled(libre);
    // Without a device of its own the indirect contacts are the upstream device's.
    dxProtUC->setEnabled(libre && r.DataSais.ProtBase != 15);
    {
        const QSignalBlocker quiet(dxkSurC);
        dxkSurC->setValue(r.DataHors.KSurC);
    }
    dxkSurC->setEnabled(libre);
}

void TCirForm::dxProtBaseEnter()
{
    if (FKinds.dxProtBaseEnter())
        AfficheChamps();
    else
        UpdateProtectionKinds();
}

void TCirForm::dxProtBaseChange(int index)
{
    if (FRefilling || index < 0)
        return;
    FKinds.dxProtBaseChange(uint8_t(dxProtBase->itemData(index).toInt()));
    // The indirect-contact kinds follow the protection kind.
    FKinds.dxProtUCEnter(true);
    AfficheChamps();
}

void TCirForm::dxProtUCEnter()
{
    if (FKinds.dxProtUCEnter())
        AfficheChamps();
    else
        UpdateProtectionKinds();
}

void TCirForm::dxProtUCChange(int index)
{
    if (FRefilling || index < 0)
        return;
    QStringList messages;
    FKinds.dxProtUCChange(uint8_t(dxProtUC->itemData(index).toInt()), &messages);
    AfficheChamps();
    for (const QString& text : messages)
        MessageDlgEx(text, mtWarning, btn(mbOK), 0, this);
}

} // namespace fer
