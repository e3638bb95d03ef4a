// The backup supply that an import by model creates: started from the
// supply editor's defaults of its nature, then written into the project's
// backup slot, whose previous data are reset.
#include "projectwindow/project_exchange.h"

#include "projectwindow/mdi_child.h"
#include "records/rec_source.h"
#include "sources/source.h"

namespace fer {

bool TProjectExchange::DefaultBackupSupply(std::uint8_t nature, TRecSource& rec)
{
    // A scratch supply: the project's backup slot is only touched on writing.
    const std::unique_ptr<TSource> scratch = TSource::CreateSecours(&FWindow);
    if (!scratch)
        return false;
    scratch->DefaultSource(2, nature, scratch->FData);
    scratch->SetTensionsVides();
    rec = scratch->FData;
    return true;
}

bool TProjectExchange::CreateBackupSupply(const TRecSource& rec)
{
    if (FWindow.SecoursExiste())
        return false;
    TSource* source = FWindow.Source(false);
    if (!source)
        return false;
    // Nothing of a backup deleted earlier is carried into the new one.
    source->FData = rec;
    source->FData.TypeGen = 2;
    source->FRecSelectiviteHT = TRecSelectiviteHT{};
    source->FTabAval = TRecTab{};
    source->FAsiAval = TRecASI{};
    source->FNumTableau = 0;
    source->FIsNewRec = false;
    // The imported transformer voltage gives the no-load voltages.
    source->FData.UaVide = 0;
    source->FData.UVideTransfo = 0;
    source->SetTensionsVides();
    source->FData.ARecalculer = true;
    source->FSaveData = source->FData;
    return FWindow.EcritSource(false);
}

} // namespace fer
