/*
 * Finds the start place of a distribution through its record, following a busbar trunking to its
 * feeder circuit, and remembers each answer under the upper-case name.
 */
#include "studies/routes/route_places.h"

#include "calcrules/link_routes.h"
#include "document/project_document.h"
#include "document/record_types.h"
#include "records/rec_cir.h"
#include "records/tt_rec.h"

namespace fer {

QString TStartPlaces::Of(const QString& distribution, bool* readable)
{
    const QString key = distribution.toUpper();
    auto it = FPlaces.constFind(key);
    if (it == FPlaces.constEnd()) {
        // This default, unreadable and without a place, is stored as well when the read fails, so
        // a missing distribution is looked up once per run.
        TPlace p;
        TTRec rec{};
        if (!distribution.isEmpty() && FDoc.LitTabKan(distribution, rec)) {
            p.readable = true;
            if (rec.recordType() == kRecKan) {
                TRecCir feeder;
                // If the feeder does not read, the place stays empty and becomes the origin below.
                if (FDoc.LitCir(rec.Kan.KanData.CircAmontKan.text(), feeder))
                    p.place = feeder.DataSais.PtRecepteur.text().trimmed().toUpper().left(25);
            } else {
                p.place = rec.Tab.TabData.PtTab.text().trimmed().toUpper().left(25);
            }
        }
        // A distribution given no place stands at the network's origin, where
        // the first section starts.
        if (p.readable)
            p.place = LieuDeDepart(FDoc, p.place);
        it = FPlaces.insert(key, p);
    }
    if (readable)
        *readable = it->readable;
    return it->place;
}

} // namespace fer
