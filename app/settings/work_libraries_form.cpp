/*
 * Edits an ordered list of file names in which at most one line is selected. The rules live in the
 * list class, which needs no window; the dialog passes each button click to it and then redraws
 * the view from it. The selection is held twice, in the list and in the view: a row picked by the
 * user goes from view to list, while a redraw goes from list to view.
 */
#include "settings/work_libraries_form.h"

#include "platform/dialogs/modal_dialogs.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace fer {

bool TChoixBOList::Insert(const QString& fileName)
{
    // The names are compared as exact text. An empty name, such as a file choice that gave none,
    // is refused and leaves the selection alone.
    if (fileName.isEmpty() || FLines.contains(fileName))
        return false;
    FLines << fileName;
    FSelected = int(FLines.size()) - 1;
    return true;
}

void TChoixBOList::Delete()
{
    if (!CanDelete())
        return;
    FLines.removeAt(FSelected);
    // The next line slides into the freed place and stays selected. Deleting the last of three
    // (index 2) selects index 1; deleting a sole line gives -1, which is no selection.
    if (FSelected >= FLines.size())
        FSelected = int(FLines.size()) - 1;
}

void TChoixBOList::MoveUp()
{
    if (!CanMoveUp())
        return;
    FLines.swapItemsAt(FSelected, FSelected - 1);
    // The selection follows the moved line, so repeated clicks carry the same file further up.
    --FSelected;
}

void TChoixBOList::MoveDown()
{
    if (!CanMoveDown())
        return;
    FLines.swapItemsAt(FSelected, FSelected + 1);
    ++FSelected;
}

TChoixBOForm::TChoixBOForm(const QString& userFolder, QWidget* parent)
    : QDialog(parent)
    , FUserFolder(userFolder)
{
    setObjectName(QStringLiteral("ChoixBasesOuvrageForm"));
    setWindowTitle(QStringLiteral("Gestion des bases d'ouvrage"));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(QStringLiteral("Sélectionnez les bases d'ouvrage que vous souhaitez consulter pour obtenir "
                                           "les prix des articles ne figurant pas dans les catalogues TKR"),
                            this);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* body = new QHBoxLayout;
    FView = new QListWidget(this);
    FView->setObjectName(QStringLiteral("ListBasesOuvrage"));
    body->addWidget(FView, 1);
    auto* moves = new QVBoxLayout;
    FUp = new QPushButton(QStringLiteral("▲"), this);
    FUp->setObjectName(QStringLiteral("MoveUp"));
    FUp->setToolTip(QStringLiteral("Remonter la base d'ouvrage"));
    FDown = new QPushButton(QStringLiteral("▼"), this);
    FDown->setObjectName(QStringLiteral("MoveDown"));
    FDown->setToolTip(QStringLiteral("Descendre la base d'ouvrage"));
    moves->addWidget(FUp);
    moves->addWidget(FDown);
    moves->addStretch(1);
    body->addLayout(moves);
    layout->addLayout(body, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    FDel = new QPushButton(QStringLiteral("-"), this);
    FDel->setObjectName(QStringLiteral("DelBO"));
    FDel->setToolTip(QStringLiteral("Supprimer de la liste la base d'ouvrage sélectionnée"));
    FIns = new QPushButton(QStringLiteral("+"), this);
    FIns->setObjectName(QStringLiteral("InsBO"));
    FIns->setToolTip(QStringLiteral("Ajouter une base d'ouvrage à la liste"));
    bottom->addWidget(FIns);
    bottom->addWidget(FDel);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QDialogButtonBox::Ok);
    buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    bottom->addWidget(buttons);
    layout->addLayout(bottom);
    // Neither button touches the list: after Annuler, Lines() still returns the edited lines, so
    // the caller has to look at the dialog's result.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(FIns, &QPushButton::clicked, this, [this] { InsBOClick(); });
    connect(FDel, &QPushButton::clicked, this, [this] { DelBOClick(); });
    connect(FUp, &QPushButton::clicked, this, [this] { MoveUpClick(); });
    connect(FDown, &QPushButton::clicked, this, [this] { MoveDownClick(); });
    connect(FView, &QListWidget::currentRowChanged, this, [this](int row) {
        FList.Select(row);
        FUp->setEnabled(FList.CanMoveUp());
        FDown->setEnabled(FList.CanMoveDown());
        FDel->setEnabled(FList.CanDelete());
    });
    ChooseFile = [this] {
        return platform::GetOpenFileName(this, QStringLiteral("Ouvrir la base d'ouvrage"), FUserFolder,
                                            QStringLiteral("Fichiers de base d'ouvrage (*.bbo)"));
    };
    // Has to come after the buttons exist, as it sets their state; the list is empty here, so Up,
    // Down and Delete start disabled.
    Refresh();
}

void TChoixBOForm::SetLines(const QStringList& lines)
{
    FList.SetLines(lines);
    Refresh();
}

void TChoixBOForm::Refresh()
{
    // Without the blocker, row changes signalled while the view is refilled would reach Select and
    // could overwrite the selection before it is shown. With it the handler stays silent, hence
    // the buttons are set by hand below.
    const QSignalBlocker block(FView);
    FView->clear();
    for (int i = 0; i < FList.Lines().size(); ++i)
        FView->addItem(QStringLiteral("%1. %2").arg(i + 1).arg(QFileInfo(FList.Lines().at(i)).fileName()));
    FView->setCurrentRow(FList.Selected());
    FUp->setEnabled(FList.CanMoveUp());
    FDown->setEnabled(FList.CanMoveDown());
    FDel->setEnabled(FList.CanDelete());
}

void TChoixBOForm::InsBOClick()
{
    if (ChooseFile && FList.Insert(ChooseFile()))
        Refresh();
}

void TChoixBOForm::DelBOClick()
{
    FList.Delete();
    Refresh();
}

void TChoixBOForm::MoveUpClick()
{
    FList.MoveUp();
    Refresh();
}

void TChoixBOForm::MoveDownClick()
{
    FList.MoveDown();
    Refresh();
}

} // namespace fer
