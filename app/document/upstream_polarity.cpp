/*
 * Copies phase, PEN flag and neutral from the union member that the record type selects into one
 * common result.
 */
#include "document/upstream_polarity.h"

#include "records/tt_rec.h"

namespace fer {

TPolAmont PolAmontDe(const TTRec& amont, bool sansJdb)
{
    TPolAmont out;
    const uint8_t type = amont.recordType();
    out.Connu = type == 26 || type == 27 || type == 28;
    if (amont.recordType() == 27) {
        out.PhAm = amont.Kan.HorsData.KanPhase;
        out.PENAm = bool(amont.Kan.HorsData.KanAvecPEN);
        out.RegNe = amont.Kan.KanData.KanNeutre;
    } else {
        // Every type but 27 lands here, even an unrecognised one, so check Connu before relying on
        // these values.
        out.PhAm = amont.Tab.HorsData.TabPhase;
        out.PENAm = bool(amont.Tab.HorsData.TabAvecPEN);
        out.RegNe = amont.Tab.TabData.TabNeutre;
        out.TrBTBTAm = amont.recordType() == 28 && sansJdb;
    }
    return out;
}

} // namespace fer
