// Keys typed in the text and number rows of the board and transformer forms.
#include "boardforms/distribution_form_base.h"

#include "controls/numeric_input.h"
#include "platform/dbcontrols/edit_properties.h"
#include "platform/dbcontrols/vertical_grid.h"

namespace fer {

void TDistributionFormBase::InstallFieldKeyPress(const QStringList& rowNames)
{
    for (platform::TcxDBVerticalGrid* grid : FGrids)
        for (platform::TcxCustomRow* row : grid->AllRows()) {
            auto* editor = dynamic_cast<platform::TcxDBEditorRow*>(row);
            if (!editor || !rowNames.contains(row->objectName()))
                continue;
            platform::TcxCustomEditProperties& props = editor->Properties().EditProperties();
            if (!props.OnKeyPress)
                props.OnKeyPress = [this, grid, editor](QObject*, QChar& key) { dxFieldKeyPress(grid, editor, key); };
        }
}

void TDistributionFormBase::dxFieldKeyPress(platform::TcxDBVerticalGrid* grid, platform::TcxDBEditorRow* row,
                                            QChar& key)
{
    // The distribution that holds the circuit, seen from the circuit sheet: nothing typed.
    if (!FIsTabAval) {
        key = QChar(0);
        return;
    }
    InplaceDecimalKeyPress(grid, key);
    if (!key.isNull())
        FieldChanged(row);
}

} // namespace fer
