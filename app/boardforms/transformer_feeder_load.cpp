/*
 * Carries the consumption of a feeding circuit into the load of the LV/LV transformer behind it,
 * either in the record the caller holds or in the one stored in the document.
 */
#include "boardforms/transformer_feeder_load.h"

#include "document/project_document.h"
#include "editing/sheet_services.h"
#include "records/tt_rec.h"

#include <QLocale>
#include <cmath>
#include <memory>

namespace fer {

float MajConsoTrBT(TProjectDocument& doc, const TRecCir& cir, TRecTab* aval)
{
    if (cir.DataSais.TypRecepteur != 9)
        return 0;
    bool ok = false;
    float p = QLocale().toFloat(ConsoForTransfo(cir.DataSais.Consommation.text()).trimmed(), &ok);
    // A consumption that is not a number gives the field's least value.
    if (!ok || !std::isfinite(p))
        p = 0;
    // This path changes just the caller's copy and writes nothing to the document; the caller has
    // to store it.
    if (aval && !aval->TabData.RepTab.text().trimmed().isEmpty()) {
        aval->BilanData.PTrBT = p;
        return p;
    }
    const QString reference = cir.CtrlX2.RepAval.text().trimmed();
    if (reference.isEmpty())
        return p;
    auto rec = std::make_unique<TTRec>();
    if (doc.LitTabKan(reference, *rec) && rec->recordType() == 28) {
        rec->Tab.BilanData.PTrBT = p;
        doc.EcritTabKan(reference, *rec);
    }
    return p;
}

} // namespace fer
