/*
 * Gives, as one table built on the first call, the spans of the current records that 5.13 data
 * fills. It starts from CurrentLayout and replaces five entries, so the other records keep the
 * current spans.
 */
#include "converters/v513/layout513.h"

#include "converters/old_project_file.h"

namespace fer::v513 {

using namespace v514;

const TVersionLayout& Layout()
{
    static const TVersionLayout layout = [] {
        TVersionLayout l = CurrentLayout();
        const int prox = int(offsetof(TRecCir, CoefProx)) + kProx12;
        l.infos = TLayout({{0, kInfoGuid}, {kInfoFiller, 41}}, int(sizeof(TInfoAfr)));
        // Bytes 16 to 18 and the DeterminationIZ byte lie between the spans, so 1918 of the 1922
        // current bytes are covered.
        l.optCalc = TLayout({{0, kFiliationEnd},
                             {kLimitationFus, kOptIz - kLimitationFus},
                             {kOptIz + 1, int(sizeof(TOptCalcul)) - kOptIz - 1}},
                            int(sizeof(TOptCalcul)));
        l.source = TLayout({{0, int(offsetof(TRecSource, CoefProx)) + kProx12},
                            {kSrcKDesequil, int(sizeof(TRecSource)) - kSrcKDesequil}},
                           int(sizeof(TRecSource)));
        l.kan = TLayout({{0, int(offsetof(TRecKan, CoefProx)) + kProx12}, {kKanBuffer, 50}}, int(sizeof(TRecKan)));
        l.cir = TLayout({{0, kCirPcEnd}, {kCirIcn, prox - kCirIcn}, {kCirDataHors, kCirUSCharge - kCirDataHors},
                         {kCirBuffer, 37}},
                        int(sizeof(TRecCir)));
        return l;
    }();
    return layout;
}

} // namespace fer::v513
