#include "converters/v5101/layout5101.h"

#include "converters/v511/layout511.h"

namespace fer::v5101 {

const TVersionLayout& Layout()
{
    static const TVersionLayout layout = [] {
        TVersionLayout l = v511::Layout();
        using E = TLayoutEdit;
        l.optCalc = l.optCalc.Edited({{E::Drop, 590, 52}}); // NameCons.KasFichier
        l.kan = l.kan.Edited({{E::Drop, 2556, 20}});       // the end of the longer record
        return l;
    }();
    return layout;
}

} // namespace fer::v5101
