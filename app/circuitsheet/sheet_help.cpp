/*
 * Turns a receiver kind into the distribution form it calls for, and a sheet page into a help
 * context number. PageHelpContext settles the two distribution pages first, passing their form on
 * to DistribFormHelpContext, and looks the other pages up by name in a fixed table. No state is
 * kept between calls.
 */
#include "circuitsheet/sheet_help.h"

#include "boardforms/distribution_form_lock.h"

namespace fer {

TSheetDistribForm FormeDistribAval(uint8_t typRecepteur)
{
    switch (typRecepteur) {
    case 6:
        return TSheetDistribForm::Tableau;
    case 7:
        return TSheetDistribForm::Canalisation;
    case 9:
        return TSheetDistribForm::Transformateur;
    default:
        return TSheetDistribForm::Aucune;
    }
}

int DistribFormHelpContext(TSheetDistribForm form)
{
    switch (form) {
    case TSheetDistribForm::Tableau:
        return kBoardFormHelpContext;
    case TSheetDistribForm::Canalisation:
        return kTrunkingFormHelpContext;
    case TSheetDistribForm::Transformateur:
        return kTransformerFormHelpContext;
    // Without a default label, a form added to the enum but not here falls through to 0.
    case TSheetDistribForm::Aucune:
        break;
    }
    return 0;
}

int PageHelpContext(const QString& page, TSheetDistribForm amont, TSheetDistribForm aval)
{
    // With no form shown, the upstream page still has a topic, 1005; the downstream page then
    // gives 0.
    if (page == QLatin1String("TSTabAmont"))
        return amont == TSheetDistribForm::Aucune ? 1005 : DistribFormHelpContext(amont);
    if (page == QLatin1String("TSTabAval"))
        return DistribFormHelpContext(aval);
    static const struct {
        const char* page;
        int context;
    } kPages[] = {{"TSCircuit", 1004},   {"TSConformite", 1007},  {"TSDonneeSup", 1008},
                  {"TSResultSup", 1009}, {"TSSelectivite", 2005}, {"TSCourbe", 2006}};
    for (const auto& p : kPages)
        if (page == QLatin1String(p.page))
            return p.context;
    return 0;
}

} // namespace fer
