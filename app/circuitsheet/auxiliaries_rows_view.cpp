// The "Requis" rows of the complementary page: the auxiliaries required on
// the main device and on the associated control device, chosen in their
// dialog, cut, copied and pasted through the clipboard.
#include "circuitsheet/circuit_form.h"
#include "circuitsheet/required_auxiliaries_clipboard.h"
#include "document/project_document.h"
#include "protection/aux_choice_form.h"
#include "platform/dialogs/modal_dialogs.h"
#include "records/rec_cir.h"
#include "services/aux_controller.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTreeWidget>

#include <optional>

namespace fer {

namespace {

// Recognises a row by the field name kept in its first column's user data, not by its visible
// label. No item, or a row of another kind, gives nullopt, which the callers take as nothing to
// do.
std::optional<TAuxiliaires> RangeeAuxiliaires(const QTreeWidgetItem* item)
{
    if (!item)
        return std::nullopt;
    const QString name = item->data(0, Qt::UserRole).toString();
    if (name == QLatin1String("AuxiliairesProtRequis"))
        return TAuxiliaires::Protection;
    if (name == QLatin1String("AuxiliairesCdeRequis"))
        return TAuxiliaires::Commande;
    if (name == QLatin1String("AuxiliairesRlsRequis"))
        return TAuxiliaires::Relais;
    return std::nullopt;
}

} // namespace

// Connects the grid's double click, the three clipboard actions and the context menu. The grid
// must already exist, and a second call would connect everything twice.
void TCirForm::BuildAuxiliairesRequis()
{
    connect(dxInspCompEdit, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) {
        const auto row = RangeeAuxiliaires(item);
        // The row's own state is looked up as well, so a double click on a disabled row does
        // nothing.
        const TCompRow* rangee = row ? FDonneesComplementaires.Row(item->data(0, Qt::UserRole).toString()) : nullptr;
        if (rangee && rangee->Enabled)
            AuxiliairesRequisButtonClick(*row);
    });
    Couper2 = new QAction(QStringLiteral("Couper"), this);
    Couper2->setObjectName(QStringLiteral("Couper2"));
    Copier2 = new QAction(QStringLiteral("Copier"), this);
    Copier2->setObjectName(QStringLiteral("Copier2"));
    Coller2 = new QAction(QStringLiteral("Coller"), this);
    Coller2->setObjectName(QStringLiteral("Coller2"));
    // Evaluated when an action fires, so it gives the row current at that moment, not the one
    // current when the menu was built.
    const auto rangee = [this] { return RangeeAuxiliaires(dxInspCompEdit->currentItem()); };
    connect(Copier2, &QAction::triggered, this, [this, rangee] {
        // A null result leaves the clipboard as it was; otherwise setMimeData takes ownership of
        // the data.
        if (const auto row = rangee())
            if (QMimeData* data = CopieAuxiliaires(FModel.RecCir, *row, dxInspCompEdit->currentItem()->text(1)))
                QApplication::clipboard()->setMimeData(data);
    });
    connect(Couper2, &QAction::triggered, this, [this, rangee] {
        const auto row = rangee();
        if (!row)
            return;
        if (QMimeData* data = CouperAuxiliaires(FModel, *row, dxInspCompEdit->currentItem()->text(1)))
            QApplication::clipboard()->setMimeData(data);
        // Refreshed even when no data came back for the clipboard.
        AfficheChamps();
    });
    connect(Coller2, &QAction::triggered, this, [this, rangee] {
        const auto row = rangee();
        QString text;
        // The row is tested first, so the clipboard is not consulted for other rows, and the sheet
        // is redrawn only after a successful paste.
        if (row && CollerAuxiliaires(FModel, *row, QApplication::clipboard()->mimeData(), text))
            AfficheChamps();
    });
    dxInspCompEdit->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(dxInspCompEdit, &QWidget::customContextMenuRequested, this, [this, rangee](const QPoint& at) {
        // The actions work on the current item, so the row under the pointer is made current
        // first. A click on empty space keeps the previous row.
        if (QTreeWidgetItem* item = dxInspCompEdit->itemAt(at))
            dxInspCompEdit->setCurrentItem(item);
        const bool libre = !FModel.Verrouille() && !FModel.CurDoc.GetModifInterdite();
        const bool aux = rangee().has_value();
        // Cutting and pasting change the circuit and need it unlocked; copying only reads, so it
        // stays available on a locked sheet.
        Couper2->setEnabled(aux && libre);
        Copier2->setEnabled(aux);
        Coller2->setEnabled(aux && libre &&
                            QApplication::clipboard()->mimeData() &&
                            QApplication::clipboard()->mimeData()->hasFormat(RequiredAuxiliariesMimeFormat()));
        // The menu lives only for this call, while the actions belong to the form and outlast it.
        QMenu menu(this);
        menu.addAction(Couper2);
        menu.addAction(Copier2);
        menu.addAction(Coller2);
        menu.exec(dxInspCompEdit->viewport()->mapToGlobal(at));
    });
}

void TCirForm::AuxiliairesRequisButtonClick(TAuxiliaires row)
{
    TControleurAuxiliaires* controleur = ControleurAuxiliaires();
    // The double click checks only that the row is enabled; the lock and the project's edit ban
    // are checked here.
    if (!controleur || FModel.Verrouille() || FModel.CurDoc.GetModifInterdite())
        return;
    const QString code = CodeAuxiliaires(FModel.RecCir, row);
    TChoixAuxiliairesFrm choix(*controleur, code, this);
    choix.SetCaption(RepereAuxiliaires(FModel.RecCir, row), FModel.RecCir.DataSais.RepCir.text());
    // OK with an unchanged code counts as a cancel, so the circuit is not touched.
    if (platform::ExecDialog(choix) != QDialog::Accepted || choix.CodeChaineAuxiliaires() == code)
        return;
    SetAuxiliairesRequis(FModel, row, choix.CodeChaineAuxiliaires());
    AfficheChamps();
}

} // namespace fer
