// The calculation of a supply alone, as the global calculation runs it: the
// main board and its UPS as working copies, the no-load voltages, the values
// to clear. The supply's own calculation (impedances, currents, link sizing)
// is not built yet: it takes the supply as calculated and changes nothing else.
#include "sources/source.h"

#include "boards/board_list.h"
#include "calcrules/tensions_vide.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "records/shared_enums.h"

namespace fer {

void TSource::PrepareStandAloneCalcul()
{
    if (!FAffaire)
        return;
    const int num = GetNumTableau();
    TListTableaux& boards = FAffaire->Tableaux();
    if (num < 1 || num > boards.Count())
        return;
    boards.GetItems(num, FTabAval);
    FAsiAval = TRecASI{};
    FAsiAvalChanged = false;
    if (FTabAval.HorsData.ASI_Oui)
        FAffaire->LitAsi(FTabAval.TabEx.GUID.text(), FAsiAval);
}

void TSource::EndStandAloneCalcul()
{
    if (!FAffaire)
        return;
    const int num = GetNumTableau();
    TListTableaux& boards = FAffaire->Tableaux();
    if (num < 1 || num > boards.Count() || FTabAval.TabData.RepTab.isEmpty())
        return;
    FAffaire->EcritTabKan(FTabAval.TabData.RepTab.text(), TTRec::from(FTabAval));
}

void TSource::SetTensionsVides()
{
    if (FAffaire && FData.UTransfo > 0)
        SetTensionsVide(*FAffaire, FData.UTransfo, FData.UaVide, FData.UVideTransfo);
}

void TSource::InitIks()
{
    const TContenu c = FData.NatureAlim;
    const bool mono = c == TContenu::tcPNT || c == TContenu::tcPN || c == TContenu::tc1P || c == TContenu::tc1PT;
    if (mono)
        FData.ICCMaxG = FData.Ik3MinG = FData.Ik3Perm = 0;
}

bool TSource::fnCalcul(QObject* parent)
{
    (void)parent;
    SetRecalculerSource(false);
    return true;
}

} // namespace fer
