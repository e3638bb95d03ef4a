#include "converters/v510/layout510.h"

#include "converters/v5101/layout5101.h"
#include "converters/v511/layout511.h"

namespace fer::v510 {

const TVersionLayout& Layout()
{
    static const TVersionLayout layout = [] {
        TVersionLayout l = v5101::Layout();
        using E = TLayoutEdit;
        // The shorter records end before the fields of 5.10.1.
        l.source = l.source.Edited({{E::Drop, kSourceSize, 8}});
        l.tab = l.tab.Edited({{E::Drop, kTabSize, 11}});
        l.kan = l.kan.Edited({{E::Drop, kKanSize, 11}});
        l.asi = l.asi.Edited({{E::Drop, kAsiSize, 52}});
        // Offsets of the 5.10.1 circuit: IsVital .. LongVital of the vital block lie
        // after the step settings, the rest of the block is absent.
        l.cir = l.cir.Edited({{E::Move, 3046, 6, 5233},
                              {E::Drop, 3052, 16},
                              {E::Drop, 5335, 4}}); // the shorter spare area
        l.recordSize31 = 6231;
        return l;
    }();
    return layout;
}

const TLayout& StyleLayout11()
{
    // Recepteur.InitVitalRecepteur and Recepteur.VitalRecepteur, at 907 of version 12.
    static const TLayout layout = v511::StyleLayout12().Edited({{TLayoutEdit::Drop, 907, 2}});
    return layout;
}

} // namespace fer::v510
