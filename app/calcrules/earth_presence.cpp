/*
 * Answers whether a supply has an earth network and whether a circuit can carry one.
 * PresenceReseauTerre tests the calculation option first and the other two functions go through
 * it, so turning the option off makes every answer false.
 */
#include "calcrules/earth_presence.h"

#include "calculation/c_amont.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "records/rec_cir.h"

namespace fer {

namespace {

constexpr uint8_t kSchemaTT = 2;
constexpr uint8_t kBusbarReceiver = 10;

} // namespace

bool PresenceReseauTerre(const TProjectDocument& doc, bool normal)
{
    if (!doc.FOptCalc.OptCalcCab.PresenceReseauTerre)
        return false;
    const TSourceData* source = normal ? doc.SourceNormale() : doc.SourceSecours();
    if (!source)
        return false;
    const TTypeReseauTerre kind = source->FData.ReseauTerre.TypeResTerre;
    return kind != TTypeReseauTerre::rt_SansResTe;
}

bool ReseauTerreAfr(const TProjectDocument& doc)
{
    return PresenceReseauTerre(doc, true) || (doc.SecoursExiste() && PresenceReseauTerre(doc, false));
}

bool ReseauTerrePossible(const TProjectDocument& doc, const TRecCir& rec)
{
    const uint8_t mode = rec.DataSais.ModeCir;
    const TCAmont* amont = doc.Amont();
    // Without upstream data the schema is 0, which is not TT, so the normal side stays possible.
    const uint8_t schema = amont ? amont->FSchemaA : 0;
    const bool normalSide = schema != kSchemaTT && rec.DataSais.TypRecepteur != kBusbarReceiver && !rec.CirInterne &&
                            (mode == 1 || mode == 2) && PresenceReseauTerre(doc, true);
    // The TT, busbar and internal-circuit tests do not restrict the backup side.
    return normalSide || ((mode == 2 || mode == 3) && PresenceReseauTerre(doc, false));
}

} // namespace fer
