#include "projectwindow/result_context.h"

#include "calculation/small_routines.h"
#include "circuits/list_circuits.h"
#include "document/idx.h"
#include "projectwindow/mdi_child.h"

#include <QLocale>
#include <algorithm>

namespace fer {

TResultContext ResultContextOf(TMDIChild& doc, const TRecCir& rec)
{
    TResultContext ctx;
    const TSourceData* normale = doc.SourceNormale();
    ctx.dc = normale && normale->FData.NatSource == 8;
    ctx.earthNetwork = doc.FOptCalc.OptCalcCab.PresenceReseauTerre;
    static const uint8_t vital[] = {104, 107, 110, 119, 120, 121, 228, 229, 230, 231, 232, 233};
    ctx.vitalStandard =
        std::find(std::begin(vital), std::end(vital), doc.FRecCan.DefVar.CODE_NORME) != std::end(vital);
    // The record's own state when it has one, else the project's.
    ctx.etat = rec.DataResult.EtatCir;
    if (ctx.etat == 0) {
        const int n = doc.Circuits().IndexOf(rec.DataSais.RepCir.text());
        if (const TIdx* e = n > 0 ? doc.Circuits().GetIdx(n) : nullptr)
            ctx.etat = e->Etat;
    }
    if (SizingCriteriaNames())
        ctx.criteria = SizingCriteriaNames()();
    ctx.cable = doc.FormeCable(rec);
    const QString sep = QLocale().decimalPoint();
    ctx.decimal = sep.isEmpty() ? QLatin1Char('.') : sep.front();
    return ctx;
}

} // namespace fer
