#include "converters/v571/layout571.h"

#include "converters/v58/layout58.h"
#include "records/selectivite_ht.h"

namespace fer::v571 {

const TVersionLayout& Layout()
{
    static const TVersionLayout layout = [] {
        TVersionLayout l = v58::Layout();
        using E = TLayoutEdit;
        // Offsets of the 5.8 records.
        l.prefs = l.prefs.Edited({{E::Drop, 823, 1},    // OptGrids.DrawContacts
                                  {E::Pad, 831, 1},     // the longer Filler3
                                  {E::Drop, 1256, 2},   // OptDefValues.DefaultCodeCPRCable, CodeCPRCableForce
                                  {E::Pad, 2117, 1}});  // the longer Filler5
        l.optCalc = l.optCalc.Edited({{E::Drop, 59, 14}}); // OptCalcCab.TypeResTerre .. KI2tTe
        l.source = l.source.Edited({{E::Drop, 4381, 14},   // Ukr0, Xt0, DeltaUV, CodeCPRCable, CodeCPRCableForce
                                    {E::Pad, 4439, 1}});   // the longer Reserve
        l.hv = TLayout({}, int(sizeof(TRecSelectiviteHT)));
        l.tab = l.tab.Edited({{E::Drop, 3638, 4}});        // ProtArcFaultN .. ProtArcFaultTypeS
        l.kan = l.kan.Edited({{E::Drop, 1690, 1}});        // MetalCEP
        l.cir = l.cir.Edited({{E::Drop, 1651, 4},          // ProtArcFault, ProtArcFaultType, CodeCPRCable, ..Force
                              {E::Drop, 3031, 97},         // the earth conductors, IsDeuxConParPole .. Buffer
                              {E::Pad, 3128, 23}});        // the 5.7.1 Buffer
        l.recordSize31 = 6657;
        return l;
    }();
    return layout;
}

const TLayout& StyleLayout9()
{
    static const TLayout layout = [] {
        std::vector<TLayoutEdit> edits = {{TLayoutEdit::Drop, 382, 4},  // Cable.InitCodeCPRForce .. CodeCPR
                                          {TLayoutEdit::Drop, 438, 2}}; // InitAFDRequis, AFDRequis
        for (int i = 0; i < 9; ++i) {
            const int at = 753 + 761 * i; // each item: CodeCPR, CodeCPRForce; RepPh left empty
            edits.push_back({TLayoutEdit::Drop, at + 113, 2});
            edits.push_back({TLayoutEdit::Drop, at + 125, 4});
            edits.push_back({TLayoutEdit::Pad, at + 129, 4});
        }
        return v58::StyleLayout10().Edited(edits);
    }();
    return layout;
}

} // namespace fer::v571
