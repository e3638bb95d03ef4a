// The supply's working copies of its main board and of that board's UPS:
// read from the project, and the board written back with what follows from it.
#include "sources/source.h"

#include "boards/board_list.h"
#include "calcrules/downstream_walk.h"
#include "document/afr_list_items.h"
#include "document/idx.h"
#include "document/project_document.h"

namespace fer {

void TSource::SetTableauAval(const TRecTab& value)
{
    if (FAffaire && !value.TabData.RepTab.isEmpty()) {
        const int num = GetNumTableau();
        TListTableaux& boards = FAffaire->Tableaux();
        if (num >= 1 && num <= boards.Count()) {
            TRecTab stored{};
            boards.GetItems(num, stored);
            FAffaire->EcritTabKan(value.TabData.RepTab.text(), TTRec::from(value));
            // A new no-load voltage at the main board changes every distribution below it.
            if (stored.TabData.U0Tab > 0 && stored.TabData.U0Tab != value.TabData.U0Tab)
                CalculAvalSource(*FAffaire);
        }
    }
    FTabAval = value;
}

void TSource::GetTableauAval(TRecTab& tab)
{
    tab = FTabAval;
    if (!FAffaire)
        return;
    const int num = GetNumTableau();
    const TIdx* item = num >= 1 ? FAffaire->TableauxItems().GetIdx(num) : nullptr;
    if (!item)
        return;
    const QString copie = FTabAval.TabData.RepTab.text();
    if (!copie.isEmpty() && copie.compare(item->Repere.text(), Qt::CaseInsensitive) == 0)
        return;
    TRecTab lu{};
    if (FAffaire->LitTab(num, lu)) {
        tab = lu;
        FTabAval = lu;
    }
}

bool TSource::ChargeTabAval()
{
    if (!FAffaire)
        return false;
    const int num = GetNumTableau();
    TListTableaux& boards = FAffaire->Tableaux();
    if (num < 1 || num > boards.Count())
        return false;
    TRecTab lu{};
    if (!FAffaire->LitTab(num, lu))
        return false;
    FTabAval = lu;
    if (FTabAval.HorsData.ASI_Oui) {
        TRecASI asi{};
        if (FAffaire->LitAsi(FTabAval.TabEx.GUID.text(), asi))
            FAsiAval = asi;
        FAsiAval.AsiData.GUIDTab.setText(FTabAval.TabEx.GUID.text());
    }
    return true;
}

} // namespace fer
