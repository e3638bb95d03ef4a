#include "converters/v512/layout512.h"

#include "converters/v513/layout513.h"

namespace fer::v512 {

const TVersionLayout& Layout()
{
    static const TVersionLayout layout = [] {
        TVersionLayout l = v513::Layout();
        using E = TLayoutEdit;
        // Offsets of the 5.13 records.
        l.tab = l.tab.Edited({{E::Drop, 1284, 10},   // HorsData.ColPdC1TN_N .. UColPdC1TN_S
                              {E::Drop, 6025, 8},    // RegCransN.NoCranPasLRtFin
                              {E::Drop, 6121, 8}});  // RegCransS.NoCranPasLRtFin
        l.cir = l.cir.Edited({{E::Drop, 3755, 303},  // BorneIRVE.IrveCodProduit, IrveFiller, TextesComp
                              {E::Pad, 4058, 102},   // the 5.12 IrveFiller
                              {E::Drop, 4197, 5},    // CirConformite.ColPdC1TN, UColPdC1TN
                              {E::Drop, 6288, 8},    // RegCrans.NoCranPasLRtFin
                              {E::Drop, 6360, 5},    // IsAbsencePEEnEquipo, Icu1TN
                              {E::Pad, 6402, 5}});   // the wider spare area
        l.recordSize31 = 6657;
        return l;
    }();
    return layout;
}

} // namespace fer::v512
