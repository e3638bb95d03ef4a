// The page "Critique/Sécurité" of the circuit sheet: the grid of the
// critical and safety data, refilled from the page's rules, its rows typed
// or chosen into.
#include "circuitsheet/attribute_rows.h"
#include "circuitsheet/circuit_form.h"
#include "circuitsheet/sheet_navigation.h"
#include "circuitsheet/fire_safety_rows.h"
#include "circuitsheet/vital_page_rows.h"
#include "document/project_document.h"
#include "helpers/message_dialogs.h"
#include "records/rec_cir.h"

#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace fer {

namespace {

const char* const kPageVital = "TSVital";

} // namespace

void TCirForm::BuildVitalPage()
{
    TSVital = new QWidget(PCCircuit);
    TSVital->setObjectName(QLatin1String(kPageVital));
    auto* layout = new QVBoxLayout(TSVital);
    dxInspVital = new QTreeWidget(TSVital);
    dxInspVital->setObjectName(QStringLiteral("dxInspVital"));
    dxInspVital->setColumnCount(2);
    dxInspVital->setHeaderHidden(true);
    dxInspVital->setColumnWidth(0, 380);
    dxInspVital->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(dxInspVital);
    PCCircuit->addWidget(TSVital);
    // The tree's own edit triggers are off, so this is where editing starts. It opens only the
    // value column, whichever column was clicked, and only on rows whose column 1 carries a true
    // user-role flag.
    connect(dxInspVital, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) {
        if (item->data(1, Qt::UserRole).toBool())
            dxInspVital->editItem(item, 1);
    });
    // Filling the grid emits itemChanged as well; without the FRemplitGrille test, each value
    // written by a refill would be handled as a user's edit.
    connect(dxInspVital, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (column == 1 && !FRemplitGrille)
            dxInspVitalChange(item);
    });
    // The navigation entry must keep the same index as the page in PCCircuit, because
    // UpdatePageVitalVisible uses the stack index to find the node.
    FNavigation->AddPage(QStringLiteral("Critique/Sécurité"));
}

bool TCirForm::IsPageVitalActive() const
{
    return PCCircuit->currentWidget() == TSVital;
}

void TCirForm::UpdatePageVitalVisible()
{
    const bool visible =
        PageVitalVisible(FModel.CurDoc.FRecCan.DefVar.CODE_NORME, FModel.RecCir.DataSais.TypRecepteur);
    const int index = PCCircuit->indexOf(TSVital);
    // Only the navigation node is hidden. The page stays in the stack, so the indexes of the other
    // pages don't shift.
    FNavigation->Node(index)->setHidden(!visible);
    // When the standard or the receiver kind rules the page out while it is on display, the form
    // moves to the first page rather than staying on one with no visible node.
    if (!visible && PCCircuit->currentIndex() == index)
        FNavigation->SelectPage(0);
}

void TCirForm::InitPageVital()
{
    RemplitGrille(dxInspVital, InitPageVitalGrid(FModel), FModel.Verrouille() || FModel.CurDoc.GetModifInterdite());
}

// Finds the edited row by the name stored in column 0 and hands its value to the matching setter.
// Whatever the setter accepted or corrected, the refill queued at the end shows the record's real
// values again.
void TCirForm::dxInspVitalChange(QTreeWidgetItem* item)
{
    const QString name = item->data(0, Qt::UserRole).toString();
    const QString text = item->text(1).trimmed();
    const auto code = [&text](const char* field) { return CodeVital(QLatin1String(field), text); };
    bool ok = true;
    const int nombre = text.toInt(&ok);
    if (name == QLatin1String("dxConsommateurVita")) {
        // A text matching no list entry gives -1 and changes nothing; the refill then puts the old
        // text back.
        if (const int c = code("VitalRecepteur"); c >= 0)
            SetConsommateurVital(FModel, uint8_t(c));
    } else if (name == QLatin1String("dxAlimSecours")) {
        if (const int c = code("VitalAlimSecurite"); c >= 0)
            SetAlimSecuriteVital(FModel, uint8_t(c));
    } else if (name == QLatin1String("dxDefautTerreMoteur")) {
        if (const int c = code("VitalIsolation"); c >= 0)
            SetIsolationVital(FModel, uint8_t(c));
    } else if (name == QLatin1String("dxCircuitVital")) {
        if (const int c = code("VitalCir"); c >= 0)
            SetVitalCir(FModel, uint8_t(c));
    } else if (name == QLatin1String("dxCaracteristiqueCable")) {
        if (const int c = code("VitalCable"); c >= 0)
            SetCableVital(FModel, uint8_t(c));
    } else if (name == QLatin1String("dxVitalDUForce")) {
        // This row is read from its check box and must come before the number test, since its text
        // "Oui" or "Non" isn't a number.
        SetVitalDUForce(FModel, item->checkState(1) == Qt::Checked);
    } else if (!ok) {
        // A number row given no number keeps its value.
    } else if (name == QLatin1String("dxDureeFonction")) {
        SetDureeFonctionVital(FModel, nombre);
    } else if (name == QLatin1String("dxDureeIncendie1")) {
        // Clamped here because the argument is narrowed to eight bits; the holding time above is
        // passed whole and clamped by its setter.
        SetDureeIncendie(FModel, uint8_t(std::clamp(nombre, 0, 255)));
    } else if (name == QLatin1String("dxTempIncendie1")) {
        SetTempIncendie(FModel, nombre);
    } else if (name == QLatin1String("dxLongVital1")) {
        QString message;
        // Any negative entry is passed on as -1, so SetLongVital can still tell it from 0.
        SetLongVital(FModel, int16_t(std::clamp(nombre, -1, 32767)), message);
        if (!message.isEmpty())
            ShowMessageEx(message, this);
    } else {
        // A row with no edit of its own leaves at once, without queuing a refill.
        return;
    }
    // The grid is refilled once its signal has returned.
    QMetaObject::invokeMethod(this, [this] { AfficheChamps(); }, Qt::QueuedConnection);
}

} // namespace fer
