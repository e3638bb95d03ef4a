// The calculation state of a distribution: its index item's state, else the
// error state its record carries.
#include "calculation/distribution_state.h"

#include "document/project_document.h"
#include "records/tt_rec.h"

namespace fer {

uint8_t GetEtatDistribution(TProjectDocument& doc, uint8_t modeCir, const QString& repDist)
{
    (void)modeCir;
    const QString name = repDist.isEmpty() ? doc.FCurDistrib.FName : repDist;
    if (name.isEmpty())
        return 0;
    TIdx* item = nullptr;
    bool kan = false;
    if (!doc.TableauxItems().Dic().TryGetIdx(name, item) || !item) {
        if (!doc.KanaPrefsItems().Dic().TryGetIdx(name, item) || !item)
            return 0;
        kan = true;
    }
    if (item->Etat != 0)
        return item->Etat;
    TTRec rec{};
    if (!doc.LitTabKan(name, rec))
        return 0;
    return kan ? rec.Kan.HorsData.ErroneKan : rec.Tab.HorsData.ErroneTab;
}

} // namespace fer
