/*
 * Supplies the terminal type names and loads them into a row's image combo, where the position in
 * the list is the stored value; reordering the names would change what existing records mean.
 */
#include "boardforms/terminal_types.h"

#include "catalogues/print_module.h"
#include "platform/dbcontrols/edit_properties.h"
#include "platform/dbcontrols/vertical_grid.h"

namespace fer {

QStringList TerminalTypeNames()
{
    QStringList names = OrvoPickList(QStringLiteral("WRK"), QStringLiteral("TypeBorne"));
    // Without the field labels: the two types the diagrams draw.
    if (names.isEmpty())
        names = {QStringLiteral("Borne de passage"), QStringLiteral("Borne sectionnable")};
    return names;
}

void OfferTerminalTypes(platform::TcxDBEditorRow& row)
{
    // A row with another kind of editor gives null here and is left untouched.
    auto* combo = dynamic_cast<platform::TcxImageComboBoxProperties*>(&row.Properties().EditProperties());
    if (!combo)
        return;
    combo->Items.Clear();
    const QStringList names = TerminalTypeNames();
    for (int i = 0; i < names.size(); ++i)
        combo->Items.Add(i, names.at(i));
}

} // namespace fer
