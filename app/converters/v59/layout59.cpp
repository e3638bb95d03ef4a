#include "converters/v59/layout59.h"

#include "converters/v510/layout510.h"

namespace fer::v59 {

const TVersionLayout& Layout()
{
    static const TVersionLayout layout = [] {
        TVersionLayout l = v510::Layout();
        using E = TLayoutEdit;
        l.optCalc = l.optCalc.Edited({{E::Drop, 1729, 10}}); // OptArcFlash
        // Offsets of the 5.10 circuit.
        l.cir = l.cir.Edited({{E::Drop, 1037, 16},  // CtrlX1.Icn, CtrlX1.IcuAsso400V
                              {E::Drop, 3185, 1},   // CirConformite.UL_UC
                              {E::Drop, 5272, 1},   // ConformiteIcuUniAsso
                              {E::Pad, 5319, 1}});  // the longer spare area
        return l;
    }();
    return layout;
}

} // namespace fer::v59
