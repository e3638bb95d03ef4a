// The catalogue rows of the circuit sheet's complementary data chosen in the
// catalogue choice dialog: the row's "..." button opens the dialog on the
// catalogue files of the row's kind, placed at the row, and the entry chosen
// is validated as if it had been typed into the row.
#include "circuitsheet/circuit_form.h"

#include "catalogues/catalogue_choice_dialog.h"
#include "catalogues/catalogue_files.h"
#include "catalogues/catalogue_files_of.h"
#include "catalogues/fic_const.h"
#include "document/project_document.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace fer {

QWidget* TCirForm::CatalogueRowEditor(QTreeWidget* grid, QTreeWidgetItem* item, QComboBox* recents)
{
    auto* editor = new QWidget(grid);
    auto* layout = new QHBoxLayout(editor);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    recents->setParent(editor);
    layout->addWidget(recents, 1);
    auto* button = new QToolButton(editor);
    button->setObjectName(recents->objectName().chopped(int(qstrlen("Choix"))) + QStringLiteral("Button"));
    button->setText(QStringLiteral("..."));
    button->setToolTip(QStringLiteral("Liste des fichiers constructeurs"));
    layout->addWidget(button);
    connect(button, &QToolButton::clicked, this, [this, item] { CatalogueRowButtonClick(item); });
    return editor;
}

void TCirForm::CatalogueRowButtonClick(QTreeWidgetItem* item)
{
    const QString name = item ? item->data(0, Qt::UserRole).toString() : QString();
    const TCompRow* row = FDonneesComplementaires.Row(name);
    const TFicConst* fic = CatalogueFilesOf(FModel.CurDoc);
    const TStringListConst* list = row && row->CatalogueKind > 0 && fic ? fic->GetFilesOfTypeEx(row->CatalogueKind)
                                                                        : nullptr;
    if (!list)
        return;
    // The dialog's top right corner at the bottom right of the row's editor.
    QPoint corner;
    if (QWidget* editor = dxInspCompEdit->itemWidget(item, 1))
        corner = editor->mapToGlobal(editor->rect().bottomRight());
    TChoixConstFrm dialog(this);
    dialog.FirstInit(row->Value, list, corner,
                     row->CatalogueCaption.isEmpty() ? list->FDesignation : row->CatalogueCaption);
    if (platform::ExecDialog(dialog) != QDialog::Accepted)
        return;
    const std::unique_ptr<TSelection> chosen = TChoixConstFrm::SelectionFromFocusedItem(
        list->FAvecEntete ? dialog.ListViewFichiers : dialog.ListViewFichiersSimple);
    if (!chosen)
        return;
    // The grid may have been filled again while the dialog was open: the row by its name.
    QTreeWidgetItem* target = nullptr;
    for (QTreeWidgetItemIterator it(dxInspCompEdit); *it && !target; ++it)
        if ((*it)->parent() && (*it)->data(0, Qt::UserRole).toString() == name)
            target = *it;
    if (!target)
        return;
    // Validated as typed, even when the row already shows that name.
    {
        const QSignalBlocker quiet(dxInspCompEdit);
        target->setText(1, chosen->FCaption);
    }
    dxInspCompEditChange(target);
}

} // namespace fer
