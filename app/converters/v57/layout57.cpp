#include "converters/v57/layout57.h"

#include "converters/v571/layout571.h"
#include "records/rec_asi.h"

namespace fer::v57 {

const TVersionLayout& Layout()
{
    static const TVersionLayout layout = [] {
        TVersionLayout l = v571::Layout();
        using E = TLayoutEdit;
        // Offsets of the 5.7.1 records.
        l.infos = l.infos.Edited({{E::Drop, 5628, 2}}); // nbASIs
        l.prefs = l.prefs.Edited({{E::Drop, 2161, 9},   // OptPrefix.PrefixBase.PrefixASI
                                  {E::Drop, 2404, 1},   // OptEtiqUnif.AfficheASI
                                  {E::Drop, 2420, 4},   // OptEtiqUnif.ClFondASI
                                  {E::Drop, 2524, 22}}); // OptEtiqUnif.ChampsASI
        l.optCalc = l.optCalc.Edited({{E::Drop, 94, 1},   // OptCalc.CalculsSuivantC15500
                                      {E::Pad, 102, 1},   // the longer Filler3
                                      {E::Drop, 744, 61}}); // NameCons.CatalogueASI
        l.source = l.source.Edited({{E::Drop, 4360, 21}, // TAdmisPh .. Ik3MinG, FireSafety
                                    {E::Pad, 4381, 5}}); // the longer Reserve
        l.tab = l.tab.Edited({{E::Pad, 576, 5},      // HorsData.ASI_Pkva, ASI_Nbre
                              {E::Pad, 579, 4},      // ASI_Tcc, ASI_Ik3
                              {E::Pad, 580, 6},      // ASI_Ik2, ASI_Ik1, ASI_Id
                              {E::Pad, 594, 9},      // ASI_Nom
                              {E::Pad, 3038, 1},     // ASI_NbreMin
                              {E::Pad, 3461, 1},     // ASI_OffLine
                              {E::Drop, 3566, 112},  // CalculASI, the four averages, Buffer
                              {E::Pad, 3678, 22}});  // the 5.7 Buffer
        l.kan = l.kan.Edited({{E::Pad, 468, 15},     // KanConformite.ASI_Pkva .. ASI_Tcc
                              {E::Drop, 1617, 73}}); // IsInstalFixe, CalculASI, the four averages
        l.cir = l.cir.Edited({{E::Drop, 1631, 20},   // DataASI
                              {E::Drop, 3026, 1},    // FireSafety
                              {E::Pad, 3050, 1}});   // the longer Buffer
        l.asi = TLayout({}, int(sizeof(TRecASI)));   // no UPS record
        l.recordSize31 = 6657;
        return l;
    }();
    return layout;
}

} // namespace fer::v57
