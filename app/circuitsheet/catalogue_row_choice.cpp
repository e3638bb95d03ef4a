// The catalogue rows of the circuit sheet's complementary data chosen in the
// catalogue choice dialog: the row's "..." button opens the dialog on the
// catalogue files of the row's kind, placed at the row, and the entry chosen
// is validated as if it had been typed into the row.
#include "circuitsheet/circuit_form.h"

#include "catalogues/catalogue_choice_dialog.h"
#include "catalogues/catalogue_files.h"
#include "catalogues/catalogue_files_of.h"
#include "catalogues/fic_const.h"
#include "controls/ellipsis_cell.h"
#include "document/project_document.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace fer {

QWidget* TCirForm::CatalogueRowEditor(QTreeWidget* grid, QTreeWidgetItem* item, QComboBox* recents)
{
    QToolButton* button = nullptr;
    QWidget* editor = EllipsisCell(grid, recents,
                                   recents->objectName().chopped(int(qstrlen("Choix"))) + QStringLiteral("Button"),
                                   QStringLiteral("Liste des fichiers constructeurs"), &button);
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
    const std::unique_ptr<TSelection> chosen = ChooseCatalogueEntry(
        this, row->Value, *list, corner, row->CatalogueCaption.isEmpty() ? list->FDesignation : row->CatalogueCaption);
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
