// The terminal-block options of the current distribution.
#include "document/project_document.h"

#include "document/record_types.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"

namespace fer {

// A kRecKan record is answered from Kan; every other record type falls through to the board fields
// in Tab. Both paths assign all four outputs.
void TProjectDocument::CheckBorniers(bool& bornierPE, bool& bornierArrive, bool& bornierAsso,
                                     bool& bornierPuissance) const
{
    if (DonDist.DebR.tRec == kRecKan) {
        const TRecKan& kan = DonDist.Kan;
        bornierPE = kan.Schematique.BornierPE;
        bornierArrive = kan.Bornier.CablageBorne;
        bornierPuissance = kan.Schematique.BornierPuissance;
        bornierAsso = kan.Schematique.BornierAsso;
        return;
    }
    const TRecTab& tab = DonDist.Tab;
    const QString ref = tab.TabData.RepTab.text();
    bornierPE = tab.Schematique.BornierPE;
    bornierPuissance = tab.Schematique.BornierPuissance;
    bornierAsso = tab.Schematique.BornierAsso;
    // Wired terminals count only on a side where the board is not that side's main board: when
    // TabIsTGBTN holds, wired normal terminals alone give false.
    bornierArrive = (tab.BornierN.CablageBorne && !TabIsTGBTN(ref)) || (tab.BornierS.CablageBorne && !TabIsTGBTS(ref));
}

} // namespace fer
