/*
 * Builds on the first call, and then reuses, the spans of the current circuit, trunking, supply
 * and option records that 5.14 data fills; the other records keep the spans of CurrentLayout.
 */
#include "converters/v514/layout514.h"

#include "converters/old_project_file.h"

namespace fer::v514 {

const TVersionLayout& Layout()
{
    static const TVersionLayout layout = [] {
        TVersionLayout l = CurrentLayout();
        l.cir = TLayout({{0, kCirPcEnd},
                         {kCirIcn, kCirProxEnd - kCirIcn},
                         {kCirDataHors, kCirUSCharge - kCirDataHors},
                         {kCirBuffer, 50}},
                        int(sizeof(TRecCir)));
        l.kan = TLayout({{0, kKanProxEnd}, {kKanBuffer, 50}}, int(sizeof(TRecKan)));
        l.source = TLayout({{0, kSrcProxEnd}, {kSrcKDesequil, int(sizeof(TRecSource)) - kSrcKDesequil}},
                           int(sizeof(TRecSource)));
        l.optCalc = TLayout({{0, kOptIz}, {kOptIz + 1, int(sizeof(TOptCalcul)) - kOptIz - 1}}, int(sizeof(TOptCalcul)));
        return l;
    }();
    // In debug builds this ties the circuit spans to the 6419 bytes of the packed struct.
    Q_ASSERT(layout.cir.size() == int(sizeof(TRecCir514)));
    return layout;
}

} // namespace fer::v514
