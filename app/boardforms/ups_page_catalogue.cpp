// The UPS page's catalogue: the database's catalogue names dropped down over
// the "Catalogue" editor, the check of a name typed, the recent catalogues.
#include "boardforms/ups_page.h"

#include "boardforms/ups_page_rules.h"
#include "controls/record_dataset.h"
#include "platform/dbcontrols/vertical_grid.h"

#include <QComboBox>

namespace fer {

namespace {

// Null when the grid has no "ASI_Catalogue" row or when that row's editor is not a combo box, so a
// caller has to test the result before using it.
platform::TcxComboBoxProperties* CatalogueEditor(platform::TcxDBVerticalGrid& grid)
{
    platform::TcxDBEditorRow* row = grid.RowByFieldName(QStringLiteral("ASI_Catalogue"));
    return row ? dynamic_cast<platform::TcxComboBoxProperties*>(&row->Properties().EditProperties()) : nullptr;
}

} // namespace

QStringList TASIForm::RecentCatalogues() const
{
    const platform::TcxComboBoxProperties* list = CatalogueEditor(*InspectorASI);
    return list ? list->Items : QStringList();
}

// Replaces the whole list, then calls Changed on the row. Without the row or its combo box the new
// list is dropped silently.
void TASIForm::SetRecentCatalogues(const QStringList& items)
{
    platform::TcxDBEditorRow* row = InspectorASI->RowByFieldName(QStringLiteral("ASI_Catalogue"));
    if (platform::TcxComboBoxProperties* list = CatalogueEditor(*InspectorASI); list && row) {
        list->Items = items;
        row->Properties().Changed();
    }
}

void TASIForm::ShowCatalogueList()
{
    if (FModifInterdite)
        return;
    // FDataAsi is refilled from the dataset first, so that the flag tested below and the name
    // selected in the list are those of the record being edited.
    FerASI->GetRec(-1, &FDataAsi, sizeof FDataAsi);
    if (FDataAsi.AsiData.HorsCataLogue)
        return;
    // Over the value cell of the focused "Catalogue" row.
    if (platform::TcxDBEditorRow* row = InspectorASI->RowByFieldName(QStringLiteral("ASI_Catalogue"))) {
        InspectorASI->SetFocusedRow(row);
        const QRect rect = InspectorASI->visualRect(InspectorASI->currentIndex().siblingAtColumn(1));
        dxCatalogueASI->setGeometry(rect.translated(InspectorASI->viewport()->pos()));
    }
    // A name absent from the list gives -1, which leaves the drop-down without a selection.
    dxCatalogueASI->setCurrentIndex(dxCatalogueASI->findText(FDataAsi.AsiData.ASI_Catalogue.text()));
    dxCatalogueASI->show();
    dxCatalogueASI->raise();
    dxCatalogueASI->showPopup();
}

void TASIForm::CatalogueValidate(QVariant& value, bool& error)
{
    platform::TcxComboBoxProperties* list = CatalogueEditor(*InspectorASI);
    QStringList recent = list ? list->Items : QStringList();
    const QString known = ValideCatalogueASI(value.toString(), FCatalogueNames, recent);
    if (known.isEmpty()) {
        // Only a catalogue of the UPS database is accepted.
        value = FDataAsi.AsiData.ASI_Catalogue.text();
        error = true;
        return;
    }
    value = known;
    // The check may have appended the accepted name to the copy; the row is touched only when it
    // did.
    if (list && recent != list->Items)
        SetRecentCatalogues(recent);
}

void TASIForm::CatalogueCloseUp(const QString& chosen)
{
    // Taken before GetRec reloads FDataAsi: the choice is compared with the record as last loaded,
    // not with what the dataset holds now.
    const QString previous = FDataAsi.AsiData.ASI_Catalogue.text();
    if (chosen != previous && !FDataAsi.AsiData.HorsCataLogue) {
        // The reload comes before the rebuild because NewCatalogueRecord takes the values it keeps
        // from this record.
        FerASI->GetRec(-1, &FDataAsi, sizeof FDataAsi);
        NewCatalogueRecord(FDataAsi, chosen, FIsTrBTBT);
        FerASI->SetRec(-1, &FDataAsi, sizeof FDataAsi);
        if (FerASI->State() != platform::TDataSetState::dsEdit)
            FerASI->Edit();
        platform::TcxComboBoxProperties* list = CatalogueEditor(*InspectorASI);
        // Read back from the record, since NewCatalogueRecord passes on 60 characters of the
        // chosen name at most.
        const QString name = FDataAsi.AsiData.ASI_Catalogue.text();
        if (list && !name.isEmpty() && !list->Items.contains(name, Qt::CaseInsensitive))
            SetRecentCatalogues(list->Items + QStringList{name});
        FModified = true;
        NotifyChange(QStringLiteral("ASI_Catalogue"), false);
    }
    dxCatalogueASI->hide();
}

} // namespace fer
