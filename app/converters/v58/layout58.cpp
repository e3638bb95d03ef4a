/*
 * Builds the 5.8 layouts by laying the text tables of that version over the layouts of later ones.
 * Each is made on first use and kept for the life of the program, so the references handed out
 * stay valid and the later layout is ready when it is needed.
 */
#include "converters/v58/layout58.h"

#include "converters/text_layout.h"
#include "converters/v510/layout510.h"
#include "converters/v58/tables58.h"
#include "converters/v59/layout59.h"
#include "records/opt_print_afr.h"

namespace fer::v58 {

namespace {

// The keys are the names under which TextLayout is given the tables of nested records.
const TTextTables& SubTables()
{
    static const TTextTables subs{{"coord", tables::kCoord},   {"dataunif", tables::kDataUnif},
                                  {"img", tables::kImg},       {"print", tables::kPrint},
                                  {"earth", tables::kEarth},   {"entry", tables::kStyleEntry}};
    return subs;
}

} // namespace

const TVersionLayout& Layout()
{
    static const TVersionLayout layout = [] {
        const TVersionLayout& n = v59::Layout();
        // Starting from a copy keeps the 5.9 value of any member that is not replaced below.
        TVersionLayout l = n;
        l.infos = TextLayout(n.infos, tables::kInfos, kInfosSize, SubTables());
        l.prefs = TextLayout(n.prefs, tables::kPrefs, kPrefsSize, SubTables());
        l.optCalc = TextLayout(n.optCalc, tables::kOptCalc, kOptCalcSize, SubTables());
        l.source = TextLayout(n.source, tables::kSource, kSourceSize, SubTables());
        l.hv = TextLayout(n.hv, tables::kSelectiviteHT, kHvSize, SubTables());
        l.cir = TextLayout(n.cir, tables::kCir, kCirSize, SubTables());
        l.tab = TextLayout(n.tab, tables::kTab, kTabSize, SubTables());
        l.kan = TextLayout(n.kan, tables::kKan, kKanSize, SubTables());
        l.chem = TextLayout(n.chem, tables::kChem, kChemSize, SubTables());
        l.indice = TextLayout(n.indice, tables::kIndice, kIndiceSize, SubTables());
        l.asi = TextLayout(n.asi, tables::kAsi, kAsiSize, SubTables());
        l.recordSize31 = 6220;
        l.print = PrintLayout();
        return l;
    }();
    return layout;
}

// Starts from the whole current record, not from a 5.9 layout, and is given no nested tables.
const TLayout& PrintLayout()
{
    static const TLayout layout = TextLayout(TLayout(int(sizeof(TOptPrintAfr))), tables::kPrint, kPrintSize);
    return layout;
}

// Built on style version 11, so it must be paired with that layout when a style is converted.
const TLayout& StyleLayout10()
{
    static const TLayout layout = TextLayout(v510::StyleLayout11(), tables::kStyle, kStyleSize, SubTables());
    return layout;
}

} // namespace fer::v58
