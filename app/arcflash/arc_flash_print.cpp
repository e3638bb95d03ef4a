#include "arcflash/arc_flash_print.h"

#include "arcflash/arc_flash_study.h"

#include <cmath>

namespace fer {

int TPrintArcFlash::Select(const QString& tabRep, bool selected)
{
    FRows.clear();
    FIndex = 0;
    try {
        const TArcFlashStudy study(FOwner);
        for (const TRecArcFlash& r : study.Rows()) {
            if (!tabRep.isEmpty() && r.TabRep.text().compare(tabRep, Qt::CaseInsensitive) != 0)
                continue;
            if (selected && !(r.ckCalc && r.Selection))
                continue;
            FRows.push_back(r);
        }
    } catch (const std::exception&) {
        // A project without its tables has no rows.
        FRows.clear();
    }
    return Count();
}

void TPrintArcFlash::GetEntry(TRecArcFlash& rec) const
{
    if (Eof())
        return;
    const TContenu keep = rec.ContenuTab;
    rec = FRows[std::size_t(FIndex)];
    rec.ContenuTab = keep;
    // As the study window reads it: to the nearest ampere, a half to the even one.
    rec.TripCur = std::nearbyint(rec.TripCur);
}

} // namespace fer
