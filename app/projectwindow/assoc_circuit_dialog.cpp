// The associated-circuit dialog.
#include "projectwindow/assoc_circuit_dialog.h"

#include "circuits/list_circuits.h"
#include "document/afr_list_items.h"
#include "helpers/message_dialogs.h"
#include "projectwindow/mdi_child.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace fer {

namespace {

constexpr int kMaxRef = 25;

struct RowDef {
    int row;
    const char* label;
};
constexpr RowDef kRows[] = {
    {TCirAssoForm::rowRepCir, "Repère Circuit"},
    {TCirAssoForm::rowRepCable, "Repère câble"},
    {TCirAssoForm::rowLongueur, "  Longueur"},
};

// A grid text as a reference: tabs as blanks, trimmed.
QString CellText(const QString& text) { return QString(text).replace(QLatin1Char('\t'), QLatin1Char(' ')).trimmed(); }

} // namespace

TCirAssoForm::TCirAssoForm(TMDIChild* owner, const TRecCir& rec, const QString& listSuccPred, QWidget* parent)
    : QDialog(parent), Data(rec), FCirInitial(rec), TheList(listSuccPred), CurDoc(owner)
{
    setObjectName(QStringLiteral("CirAssoForm"));
    setWindowTitle(QStringLiteral("Circuit associé"));
    setMinimumSize(325, 325);
    setMaximumWidth(800);
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Circuit de rattachement"), this);
    auto* radios = new QHBoxLayout(group);
    PredCir = new QRadioButton(group);
    OrgCir = new QRadioButton(group);
    SuccCir = new QRadioButton(group);
    PredCir->setObjectName(QStringLiteral("PredCir"));
    OrgCir->setObjectName(QStringLiteral("OrgCir"));
    SuccCir->setObjectName(QStringLiteral("SuccCir"));
    for (QRadioButton* b : {PredCir, OrgCir, SuccCir})
        radios->addWidget(b);
    layout->addWidget(group);
    const QStringList fields = TheList.split(QLatin1Char('\t'));
    PredCir->setText(fields.value(1));
    SuccCir->setText(fields.value(2));
    OrgCir->setText(Data.CtrlX2.RepAval.text());
    for (QRadioButton* b : {PredCir, OrgCir, SuccCir})
        b->setVisible(!b->text().isEmpty());
    OrgCir->setChecked(true);
    // A kind-12 circuit has no neighbours.
    if (Data.DataSais.TypRecepteur == 12) {
        PredCir->setVisible(false);
        SuccCir->setVisible(false);
    }

    ViewData = new QTableWidget(int(std::size(kRows)), 2, this);
    ViewData->setObjectName(QStringLiteral("ViewData"));
    ViewData->horizontalHeader()->setVisible(false);
    ViewData->verticalHeader()->setVisible(false);
    ViewData->horizontalHeader()->setStretchLastSection(true);
    for (int i = 0; i < int(std::size(kRows)); ++i) {
        auto* label = new QTableWidgetItem(QString::fromUtf8(kRows[i].label));
        label->setFlags(Qt::ItemIsEnabled);
        ViewData->setItem(i, 0, label);
        ViewData->setItem(i, 1, new QTableWidgetItem);
    }
    // Kind 12 shows none of the rows from the designation on.
    if (Data.DataSais.TypRecepteur == 12)
        for (const RowDef& r : kRows)
            if (r.row >= 4 && r.row <= 37)
                ViewData->setRowHidden(lineOf(r.row), true);
    layout->addWidget(ViewData);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("Button1"));
    buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("Button2"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    OldRep = Data.DataSais.RepCir.text();
    fillFromData();
    connect(ViewData, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (FFilling || item->column() != 1)
            return;
        for (const RowDef& r : kRows)
            if (lineOf(r.row) == item->row())
                ViewDataChange(r.row, item->text());
    });
}

int TCirAssoForm::lineOf(int row) const
{
    for (int i = 0; i < int(std::size(kRows)); ++i)
        if (kRows[i].row == row)
            return i;
    return -1;
}

QString TCirAssoForm::Cell(int row) const
{
    const int line = lineOf(row);
    return line < 0 ? QString() : ViewData->item(line, 1)->text();
}

bool TCirAssoForm::RowLocked(int row) const
{
    const int line = lineOf(row);
    return line < 0 || !(ViewData->item(line, 1)->flags() & Qt::ItemIsEditable);
}

void TCirAssoForm::setCell(int row, const QString& text)
{
    const int line = lineOf(row);
    if (line < 0)
        return;
    const bool filling = FFilling;
    FFilling = true;
    ViewData->item(line, 1)->setText(text);
    FFilling = filling;
}

void TCirAssoForm::lockRow(int row, bool locked)
{
    const int line = lineOf(row);
    if (line < 0)
        return;
    // A locked row is read-only in the button-face colour.
    const bool whole = Data.DataSais.Verrou;
    QTableWidgetItem* item = ViewData->item(line, 1);
    const bool readOnly = locked || whole;
    item->setFlags(readOnly ? Qt::ItemIsEnabled | Qt::ItemIsSelectable
                            : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    item->setBackground(palette().brush(readOnly ? QPalette::Button : QPalette::Base));
}

void TCirAssoForm::fillFromData()
{
    setCell(rowRepCir, Data.DataSais.RepCir.text());
    setCell(rowRepCable, Data.DataSais.RepereCable.text());
    setCell(rowLongueur, QString::number(Data.DataSais.Longueur));
    lockRow(rowRepCir, false);
    lockRow(rowRepCable, Data.DataSais.Longueur < 1);
    lockRow(rowLongueur, false);
}

void TCirAssoForm::ViewDataChange(int row, const QString& text)
{
    switch (row) {
    case rowRepCir: {
        const QString rep = CellText(text).left(kMaxRef);
        if (rep.isEmpty()) {
            setCell(rowRepCir, Data.DataSais.RepCir.text());
            return;
        }
        // A cable reference derived from the circuit's follows it; one typed by hand stays.
        const QString cable = Data.DataSais.RepereCable.text();
        const bool follows = SameRef(cable, Data.DataSais.RepCir.text()) ||
                             (Data.DataSais.Longueur > 0 && cable.isEmpty());
        if (follows && CurDoc) {
            Data.DataSais.RepCir.setText(rep);
            CurDoc->ClearRepCable(Data);
            CurDoc->SetRepCable(Data);
            if (Data.DataSais.RepereCable.isEmpty())
                Data.DataSais.RepereCable.setText(CellText(Cell(rowRepCable)).left(kMaxRef));
            setCell(rowRepCable, Data.DataSais.RepereCable.text());
        }
        Data.DataSais.RepCir.setText(rep);
        setCell(rowRepCir, rep);
        return;
    }
    case rowRepCable:
        Data.DataSais.RepereCable.setText(CellText(text).left(kMaxRef));
        return;
    case rowLongueur: {
        bool ok = false;
        const int value = CellText(text).toInt(&ok);
        if (!ok) {
            setCell(rowLongueur, QString::number(Data.DataSais.Longueur));
            return;
        }
        const auto length = int16_t(std::clamp(value, int(INT16_MIN), int(INT16_MAX)));
        const int16_t before = Data.DataSais.Longueur;
        lockRow(rowRepCable, length <= 0);
        if (length == 0) {
            if (CurDoc)
                CurDoc->ClearRepCable(Data);
            else
                Data.DataSais.RepereCable.clear();
            setCell(rowRepCable, QString());
        } else if (before == 0 && CurDoc) {
            CurDoc->SetRepCable(Data);
            setCell(rowRepCable, Data.DataSais.RepereCable.text());
        }
        Data.DataSais.Longueur = length;
        setCell(rowLongueur, QString::number(length));
        return;
    }
    default:
        return;
    }
}

bool TCirAssoForm::FormCloseQuery()
{
    const uint8_t kind = Data.DataSais.TypRecepteur;
    const QString rep = Data.DataSais.RepCir.text().trimmed();
    Data.DataSais.RepCir.setText(rep);
    const QString tab = Data.DataSais.TabAmont.text();
    if (CurDoc && CurDoc->Circuits().GetNbJdb() > 0) {
        const int jdb = CurDoc->Circuits().SearchJdb(tab, rep);
        if (jdb > 0 && !SameRef(CurDoc->Circuits().GetIdx(jdb)->Repere.text(), FCirInitial.CtrlX2.RepAval.text())) {
            MessageDlgEx(QStringLiteral("Repère de jeux de barres existant (C79)"), mtWarning, btn(mbOK), 0, this);
            return false;
        }
    }
    if (CurDoc && !SameRef(rep, OldRep) && CurDoc->CircuitsAsso().NoItem(rep, tab) > 0) {
        Data.DataSais.RepCir.setText(OldRep);
        fillFromData();
        ViewData->setCurrentCell(0, 1);
        return false;
    }
    for (QRadioButton* b : {PredCir, OrgCir, SuccCir})
        if (b->isChecked())
            Data.CtrlX2.RepAval.setText(b->text().left(kMaxRef));
    Data.DataSais.TypRecepteur = kind;
    return true;
}

void TCirAssoForm::done(int result)
{
    if (result == QDialog::Accepted && !FormCloseQuery())
        return;
    QDialog::done(result);
}

} // namespace fer
