/*
 * Shows the block names of a distribution, turns the two buttons into edits of the document and
 * returns what was changed. On showing, the names come from the owner's terminal-block list; after
 * that the list box itself holds them. Each edit copies them out, lets RenommerBornier or
 * SupprimerBornier change the document and the copy together, then writes the copy back. FChanges
 * gathers the edits while the dialog lives, and RunTerminalBlockDialog hands it to the caller at
 * the end. Edits take effect at once, so closing the dialog cancels none of them.
 */
#include "projectwindow/terminal_block_dialog.h"

#include "controls/form_placement.h"
#include "helpers/message_dialogs.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/terminal_block_list.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace fer {

namespace {

// The hook lives in a function-local static, built on the first call, and comes back by reference
// so that the setter and the runner share one object.
std::function<void(TGestionBornierFrm&)>& DialogHook()
{
    static std::function<void(TGestionBornierFrm&)> hook;
    return hook;
}

} // namespace

// Setting an empty function brings the modal run back, since RunTerminalBlockDialog tests the hook
// before using it.
void SetTerminalBlockDialogHook(std::function<void(TGestionBornierFrm& dialog)> hook)
{
    DialogHook() = std::move(hook);
}

TGestionBornierFrm::TGestionBornierFrm(TMDIChild& owner, QWidget* parent) : QDialog(parent), FOwner(owner)
{
    setWindowTitle(QStringLiteral("Borniers"));
    resize(289, 297);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Liste des borniers de la distribution:"), this));
    auto* middle = new QHBoxLayout;
    LBBorniers = new QListWidget(this);
    middle->addWidget(LBBorniers, 1);
    auto* side = new QVBoxLayout;
    ActRenommer = new QAction(QStringLiteral("Renommer..."), this);
    ActSupprimer = new QAction(QStringLiteral("Supprimer"), this);
    BtnRename = new QPushButton(ActRenommer->text(), this);
    BtnDel = new QPushButton(ActSupprimer->text(), this);
    side->addWidget(BtnRename);
    side->addWidget(BtnDel);
    side->addStretch();
    middle->addLayout(side);
    layout->addLayout(middle, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    BtnCancel = new QPushButton(QStringLiteral("Fermer"), this);
    BtnAide = new QPushButton(QStringLiteral("Aide"), this);
    BtnAide->hide();
    bottom->addWidget(BtnCancel);
    bottom->addWidget(BtnAide);
    layout->addLayout(bottom);

    connect(ActRenommer, &QAction::triggered, this, &TGestionBornierFrm::ActRenommerExecute);
    connect(ActSupprimer, &QAction::triggered, this, &TGestionBornierFrm::ActSupprimerExecute);
    // The buttons go through the actions, so one handler serves both ways in.
    connect(BtnRename, &QPushButton::clicked, ActRenommer, &QAction::trigger);
    connect(BtnDel, &QPushButton::clicked, ActSupprimer, &QAction::trigger);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Qt keeps the current row and the selection apart: a row can stay current after it is
    // deselected. UpdateActions depends on both, so both signals lead to it.
    connect(LBBorniers, &QListWidget::currentRowChanged, this, &TGestionBornierFrm::UpdateActions);
    connect(LBBorniers, &QListWidget::itemSelectionChanged, this, &TGestionBornierFrm::UpdateActions);
    FormPlacement1 = std::make_unique<TFormPlacement>(*this, QStringLiteral("GestionBornier\\"), false);
    // Restored after the resize above, so the default size cannot overwrite a restored one.
    FormPlacement1->Restore();
    UpdateActions();
}

// Defaulted here and not in the header, where TFormPlacement is only declared and unique_ptr could
// not delete it.
TGestionBornierFrm::~TGestionBornierFrm() = default;

QStringList TGestionBornierFrm::Names() const
{
    QStringList names;
    for (int i = 0; i < LBBorniers->count(); ++i)
        names << LBBorniers->item(i)->text();
    return names;
}

void TGestionBornierFrm::SetNames(const QStringList& names)
{
    // clear() deletes the items, so any QListWidgetItem pointer held by a caller is dead
    // afterwards. No row is selected after the refill, which leaves both actions disabled until
    // the user picks one.
    LBBorniers->clear();
    LBBorniers->addItems(names);
    UpdateActions();
}

void TGestionBornierFrm::FormShow()
{
    // The list always starts with the empty name of no block.
    QStringList names = FOwner.GestionBorniers().ListeBorniers().split(QStringLiteral("\r\n"));
    // With X1 and X2 the text is "\r\nX1\r\nX2", which splits into "", "X1", "X2". Without blocks
    // the text is empty and still splits into one empty string, so the list box ends up empty.
    if (!names.isEmpty())
        names.removeFirst();
    SetNames(names);
}

void TGestionBornierFrm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TGestionBornierFrm::done(int r)
{
    // Fermer, Esc and the window's close button all reach done() through reject(), so the
    // placement is saved whichever way the user leaves.
    FormPlacement1->Save();
    QDialog::done(r);
}

void TGestionBornierFrm::UpdateActions()
{
    const bool selected = LBBorniers->currentItem() && LBBorniers->currentItem()->isSelected();
    ActRenommer->setEnabled(selected);
    ActSupprimer->setEnabled(selected);
    BtnRename->setEnabled(selected);
    BtnDel->setEnabled(selected);
}

bool TGestionBornierFrm::Renommer(const QString& to)
{
    const QListWidgetItem* item = LBBorniers->currentItem();
    if (!item)
        return false;
    QStringList names = Names();
    // The edit works on the copy in names. When it is refused (empty name, or the same name in
    // another case) the list box keeps its content and its selection.
    const bool done = RenommerBornier(FOwner, names, item->text(), to, FChanges);
    if (done)
        SetNames(names);
    return done;
}

void TGestionBornierFrm::Supprimer()
{
    const QListWidgetItem* item = LBBorniers->currentItem();
    if (!item)
        return;
    QStringList names = Names();
    SupprimerBornier(FOwner, names, item->text(), FChanges);
    SetNames(names);
}

void TGestionBornierFrm::ActRenommerExecute()
{
    const QListWidgetItem* item = LBBorniers->currentItem();
    if (!item)
        return;
    const QString name = item->text();
    bool ok = false;
    const QString to = platform::GetText(this, QStringLiteral("Renommer"), RenameBornierInstruction(name),
                                         QLineEdit::Normal, name, &ok);
    // The prompt is prefilled with the present name; OK without typing therefore passes that name
    // on, and RenommerBornier turns it down.
    if (ok)
        Renommer(to);
}

void TGestionBornierFrm::ActSupprimerExecute()
{
    const QListWidgetItem* item = LBBorniers->currentItem();
    if (!item)
        return;
    if (MessageDlgEx(DeleteBornierQuestion(item->text()), mtConfirmation, mbYes | mbNo, 0, this) == mrYes)
        Supprimer();
}

TBornierChanges RunTerminalBlockDialog(TMDIChild& owner, QWidget* parent)
{
    TGestionBornierFrm dialog(owner, parent);
    if (DialogHook()) {
        // The hook path does not show the dialog, so no show event would fill the list; FormShow
        // is called by hand.
        dialog.FormShow();
        DialogHook()(dialog);
    } else {
        platform::ExecDialog(dialog);
    }
    // The change list is copied into the result before the local dialog is destroyed.
    return {dialog.Modified(), dialog.ListeModifs()};
}

} // namespace fer
