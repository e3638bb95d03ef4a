/*
 * Adds a read-only "Z" row to the normal and backup impedance grids and fills both with the
 * impedance of the upstream earth-fault path. BuildZPhTeAmRows keeps the row pointers that
 * ShowZPhTeAm later dereferences, so the rows must be built before the page is first shown. The
 * texts are unbound: they are computed from the form's feeder and board records and are never
 * stored.
 */
#include "boardforms/board_earth_impedance.h"

#include "boardforms/board_form.h"
#include "controls/record_dataset.h"
#include "platform/dataset/field.h"
#include "platform/dbcontrols/vertical_grid.h"
#include "platform/rtl/float_text.h"

#include <cmath>

namespace fer {

QString UpstreamImpedanceFormat() { return QStringLiteral("0.0000 Ω"); }

QString ZPhTeAmText(const TResTerre& earth, float r1, float x, const QString& format)
{
    // A measured network ignores `r1` and `x`; otherwise the result is the magnitude, so 0.03 and
    // 0.04 give 0.05.
    const double z = earth.TypeResTerre == TTypeReseauTerre::rt_MesureTe
                         ? double(earth.ZteMesure)
                         : std::sqrt(double(r1) * double(r1) + double(x) * double(x));
    return platform::FormatFloat(format, z);
}

void TTabForm::BuildZPhTeAmRows()
{
    for (const bool backup : {false, true}) {
        platform::TcxDBVerticalGrid* grid = backup ? dxDBInspecSecours : dxDBInspecNormal;
        const QString side = backup ? QStringLiteral("S") : QStringLiteral("N");
        platform::TcxCustomRow* category = nullptr;
        // Without a category of that name the pointer stays null and is passed on as it is.
        for (platform::TcxCustomRow* r : grid->AllRows())
            if (r->objectName() == QStringLiteral("dxPhTe") + side)
                category = r;
        platform::TcxDBEditorRow& row =
            grid->AddEditorRow(QString(), QStringLiteral("Z"), platform::TcxEditKind::Text, category);
        row.setObjectName(QStringLiteral("dxZPhTeAm") + side);
        row.Properties().EditProperties().ReadOnly = true;
        (backup ? dxZPhTeAmS : dxZPhTeAmN) = &row;
    }
}

void TTabForm::ShowZPhTeAm()
{
    // The format the boards dataset gives its upstream impedances.
    QString format;
    // A field that is missing or not numeric makes the cast null, which leaves the format empty
    // and leads to the fallback below.
    if (const auto* field = dynamic_cast<const platform::TNumericField*>(FerTabs->FindField(QStringLiteral("R0PhTeAmN"))))
        format = field->DisplayFormat;
    if (format.isEmpty())
        format = UpstreamImpedanceFormat();
    const TTabInfoData& info = DataTab.InfoData;
    dxZPhTeAmN->Properties().UnboundText = ZPhTeAmText(DonCirN.ReseauTerre, info.R1PhTeAmN, info.XPhTeAmN, format);
    dxZPhTeAmS->Properties().UnboundText = ZPhTeAmText(DonCirS.ReseauTerre, info.R1PhTeAmS, info.XPhTeAmS, format);
    for (platform::TcxDBEditorRow* row : {dxZPhTeAmN, dxZPhTeAmS})
        row->Properties().Changed();
}

} // namespace fer
