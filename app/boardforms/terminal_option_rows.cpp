/*
 * Adds the terminal-block option rows to a form's grid from one static table, so the forms that
 * call it get the same rows in the same order. Each table line gives the object name, the bound
 * field, the caption and the editor kind; the loop creates the row, names it, fills the type list
 * where needed and attaches the change callback.
 */
#include "boardforms/terminal_option_rows.h"

#include "boardforms/terminal_types.h"
#include "platform/dbcontrols/edit_properties.h"
#include "platform/dbcontrols/vertical_grid.h"

#include <QCoreApplication>

namespace fer {

void AddTerminalOptionRows(platform::TcxDBVerticalGrid& grid, platform::TcxCustomRow& parent,
                           const std::function<void(QObject*)>& changed)
{
    using platform::TcxEditKind;
    struct RowDef {
        const char* name;
        const char* field;
        const char* caption;
        TcxEditKind kind;
    };
    // QT_TRANSLATE_NOOP only marks the captions for extraction. They are translated in the loop,
    // at each call, because a static table is filled once and would keep the language of that
    // moment.
    static const RowDef rows[] = {
        {"dxTypeBorneDefaut", "TypeBorneDefaut", QT_TRANSLATE_NOOP("TerminalOptionRows", "Type de bornes par défaut"),
         TcxEditKind::ImageCombo},
        {"dxBornierPuissance", "BornierPuissance", QT_TRANSLATE_NOOP("TerminalOptionRows", "Bornier de puissance"),
         TcxEditKind::Check},
        {"dxBornierAsso", "BornierAsso", QT_TRANSLATE_NOOP("TerminalOptionRows", "Bornier des circuits associés"),
         TcxEditKind::Check},
        {"dxBornierPE", "BornierPE", QT_TRANSLATE_NOOP("TerminalOptionRows", "Bornier PE"), TcxEditKind::Check},
        {"dxBornierNumerotation", "BornierNumerotation",
         QT_TRANSLATE_NOOP("TerminalOptionRows", "Numérotation des bornes"), TcxEditKind::Check},
        {"dxBarreTerre", "BarreTerre", QT_TRANSLATE_NOOP("TerminalOptionRows", "Barre de terre"), TcxEditKind::Check},
        {"dxDBBornesSectionMax", "BornesSectionMax",
         QT_TRANSLATE_NOOP("TerminalOptionRows", "Section maxi des bornes"), TcxEditKind::Spin},
    };
    for (const RowDef& r : rows) {
        platform::TcxDBEditorRow& row = grid.AddEditorRow(
            QLatin1String(r.field), QCoreApplication::translate("TerminalOptionRows", r.caption), r.kind, &parent);
        // The object name has its own column because it cannot be derived from the field:
        // BornesSectionMax has the row dxDBBornesSectionMax.
        row.setObjectName(QLatin1String(r.name));
        // The default terminal type is chosen by name.
        if (r.kind == TcxEditKind::ImageCombo)
            OfferTerminalTypes(row);
        row.Properties().EditProperties().OnChange = changed;
    }
}

} // namespace fer
