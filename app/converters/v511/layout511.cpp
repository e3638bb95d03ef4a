/*
 * Derives the 5.11 layouts from newer ones by listing what to take away. Widened turns name
 * offsets into edits, Layout applies them to a copy of the 5.12 set, and StyleLayout12 to the
 * current style record. Offsets are those of the newer record before any edit, so they need no
 * correction for the edits ahead of them.
 */
#include "converters/v511/layout511.h"

#include "converters/v512/layout512.h"
#include "records/style_record.h"

namespace fer::v511 {

namespace {

// The fields of 16 characters that 5.12 widens to 26, at their 5.12 offsets,
// and the other edits of the record.
std::vector<TLayoutEdit> Widened(std::initializer_list<int> at5_12, std::initializer_list<TLayoutEdit> more = {})
{
    std::vector<TLayoutEdit> edits(more);
    // A name shrinks from 52 to 32 bytes and keeps its first 16 characters: offset 742 drops bytes
    // 774 to 793. These edits come after those of more, so the list is not in offset order.
    for (int at : at5_12)
        edits.push_back({TLayoutEdit::Drop, at + 32, 20});
    return edits;
}

} // namespace

const TVersionLayout& Layout()
{
    // Built on the first call, so the layouts of older versions can start from this one whatever
    // the initialisation order of the files.
    static const TVersionLayout layout = [] {
        TVersionLayout l = v512::Layout();
        using E = TLayoutEdit;
        l.prefs = l.prefs.Edited(Widened({742, 4194})); // OptGrids.UGNomTabBase, OptLastUse.LastTabName
        l.optCalc = l.optCalc.Edited(Widened({1657},                   // OptChemin.VueApartir
                                             {{E::Drop, 1214, 52},     // NameCons.IrveFichier
                                              {E::Drop, 1863, 55}}));  // Filler7, OptPertesJoule, Filler8
        l.source = l.source.Edited(Widened({0}));
        l.asi = l.asi.Edited(Widened({9, 513}));
        l.chem = l.chem.Edited(Widened({9, 61}));
        l.kan = l.kan.Edited(Widened({14, 66, 220, 905}));
        l.tab = l.tab.Edited(Widened({14, 172, 224, 276, 331, 383, 491, 543, 595, 647, 786, 838, 890, 942, 3599,
                                      3651, 3703, 3755, 3807, 3859}));
        // The sum must come out: 6188 bytes less 19 names of 20 and 473 other dropped bytes, plus
        // 4 padded, is 5339, the size of TRecCir511.
        l.cir = l.cir.Edited(Widened({9, 61, 113, 198, 253, 520, 599, 651, 703, 755, 807, 1287, 1339, 1444, 1496,
                                      1548, 3997, 4049, 4101},
                                     {{E::Drop, 518, 1},       // DataSais.IsDUDemarrage
                                      {E::Drop, 1087, 4},      // DataResult.DUDTotal
                                      {E::Drop, 3393, 464},    // BorneIRVE
                                      {E::Drop, 6142, 4},      // PCProtectionVerifIcu
                                      {E::Pad, 6188, 4}}));    // the wider spare area
        l.recordSize31 = 6631;
        return l;
    }();
    return layout;
}

const TLayout& StyleLayout12()
{
    static const TLayout layout = [] {
        std::vector<TLayoutEdit> edits = Widened({75, 839}); // StyleIdent, Protection.NomApp2
        for (int i = 0; i < kStyleDiagramCircuits; ++i) {
            // Items lie 1567 bytes apart: the first drops at 1214, 1668, 1720 and 1772, the second
            // from 2781 on.
            const int at = 1182 + 1567 * i; // RepCir, Protection, Contacteur, RelaisTh of each item
            for (int field : {0, 454, 506, 558})
                edits.push_back({TLayoutEdit::Drop, at + field + 32, 20});
        }
        return TLayout(kStyleRecordSize).Edited(edits);
    }();
    return layout;
}

} // namespace fer::v511
