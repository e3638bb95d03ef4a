/*
 * Builds and refreshes the rows that describe a board's incoming device. The layout and the
 * technology text are worked out from arguments alone; the refresh takes the kind from the record,
 * asks for both and applies them to the rows. Building gives the rows the base names that the
 * refresh passes to ProtRow, so the two must be changed together.
 */
#include "boardforms/board_description_rows.h"

#include "boardforms/board_form.h"
#include "boardforms/board_protection_rows.h"
#include "catalogues/print_module.h"
#include "controls/editor_helpers.h"
#include "helpers/protection_kinds.h"
#include "platform/dbcontrols/edit_properties.h"
#include "platform/dbcontrols/vertical_grid.h"

namespace fer {

TDescriptionRows DescriptionRowsLayout(int kind)
{
    TDescriptionRows l;
    const bool breaker = IsBreakerKind(kind);
    l.TechnologieVisible = breaker;
    l.TechnologieInterVisible = kind == 11;
    // A breaker may carry a current limiter; a fuse or a switch takes its
    // function instead, and the other kinds have neither.
    l.LimiteurEnabled = breaker;
    // Visible and enabled differ: a kind that is no breaker and isn't 7, 11 or 14 shows the
    // limiter row disabled. Kind 11 hides it and shows the switch's technology.
    l.LimiteurVisible = kind != 7 && kind != 11 && kind != 14;
    return l;
}

QString TechnologieText(int kind, int code, const QStringList& technologies)
{
    // With three technologies, code 3 gives entry 2, while codes 0 and 4 give an empty text
    // instead of reading outside the list.
    if (!IsBreakerKind(kind) || code <= 0 || code > technologies.size())
        return QString();
    return technologies.at(code - 1);
}

void TTabForm::BuildDescriptionRows(platform::TcxDBVerticalGrid* grid, bool backup, platform::TcxCustomRow* parent)
{
    const QString side = backup ? QStringLiteral("S") : QStringLiteral("N");
    // The inspectors' component names: "ProtTechnologie" gives "ProtTechnologieNRow".
    const auto RowName = [&side](const QString& base, bool) { return base + side + QStringLiteral("Row"); };
    // Both rows have the same caption and no field. The layout decides by kind which one shows.
    for (const char* name : {"ProtTechnologie", "ProtTechnologieInter"}) {
        platform::TcxDBEditorRow& row = grid->AddEditorRow(QString(), tr("Technologie"), platform::TcxEditKind::Text, parent);
        row.setObjectName(RowName(QLatin1String(name), backup));
        row.Properties().EditProperties().ReadOnly = true;
    }
    platform::TcxDBEditorRow& limiter =
        grid->AddEditorRow(QStringLiteral("ProtBlocLimiteur") + side,
                           tr("Bloc limiteur"), platform::TcxEditKind::Check, parent);
    limiter.setObjectName(RowName(QStringLiteral("ProtBlocLimiteur"), backup));
    limiter.Properties().EditProperties().ReadOnly = true;
}

// Has to run again when the device kind changes, since visibility, text and styles all follow from
// it. A row that isn't found is skipped.
void TTabForm::MajLignesDescription(bool backup)
{
    const int kind = GetProtSide(DataTab, backup).ProtTab;
    const TDescriptionRows l = DescriptionRowsLayout(kind);
    const TDataCompApp& d = backup ? DataTab.DataComplementS : DataTab.DataComplementN;
    if (auto* techno = dynamic_cast<platform::TcxDBEditorRow*>(ProtRow(QStringLiteral("ProtTechnologie"), backup))) {
        techno->SetVisible(l.TechnologieVisible);
        // The text is set even while the row is hidden: a kind that is no breaker gets an empty
        // one, so no earlier technology stays behind.
        techno->Properties().UnboundText =
            TechnologieText(kind, d.ProtTechnologie, OrvoPickList(QStringLiteral("DISJ"), QStringLiteral("Technologie")));
        techno->Properties().Changed();
        ApplyRowStyles(techno, false, nullptr, nullptr);
    }
    if (platform::TcxCustomRow* inter = ProtRow(QStringLiteral("ProtTechnologieInter"), backup)) {
        inter->SetVisible(l.TechnologieInterVisible);
        ApplyRowStyles(inter, false, nullptr, nullptr);
    }
    if (platform::TcxCustomRow* limiter = ProtRow(QStringLiteral("ProtBlocLimiteur"), backup)) {
        limiter->SetVisible(l.LimiteurVisible);
        ApplyRowStyles(limiter, l.LimiteurEnabled, nullptr, nullptr);
    }
}

} // namespace fer
