/*
 * Decides by a chain of early returns whose order matters: direct current is refused before the
 * backup mode is accepted, and only then does the breaker count.
 */
#include "editing/ups_possible.h"

#include "document/project_document.h"
#include "document/source_data.h"

namespace fer {

bool IsASIPossible(const TProjectDocument& doc, bool alimC14100, const TRecTab& tab, uint8_t actualModeTab)
{
    const TSourceData* normale = doc.SourceNormale();
    // Without a normal source the nature is 0, which matches neither test on it.
    const uint8_t nature = normale ? normale->FData.NatSource : 0;
    if (nature == 8)
        return false;
    if (actualModeTab == 3)
        return true;
    const bool breaker = tab.TabData.ProtTabN == 1;
    if (nature == 6 && doc.TabIsTGBTN(tab.TabData.RepTab.text()) && !breaker)
        return false;
    if (alimC14100 && !breaker)
        return false;
    return true;
}

} // namespace fer
