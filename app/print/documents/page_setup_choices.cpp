/*
 * Turns print parameters into control states and back by plain rules. Show rebuilds m_states, the
 * event methods then change just the entries their rule touches, and Store reads the result over a
 * copy of the earlier parameters. A control without an entry counts as unchecked and enabled.
 * Callers set a new check with SetChecked before Click, which works out the dependent states from
 * it.
 */
#include "print/documents/page_setup_choices.h"

#include <cstring>

namespace fer {

void TPageSetupChoices::Show(const TOptPrintAfr& params, int startPage, bool distributionsChosen, bool sheetOpen)
{
    m_states.clear();
    // Nothing chosen means every distribution.
    const bool all = bool(params.bDistri_Toutes) || !distributionsChosen;
    state(idPgAllDistrib).checked = all;
    state(idPgSelDistrib).checked = !all;
    // One dossier per distribution: no first page number; the global cover
    // only with it, and then the plan number only with the global cover.
    const bool perDistrib = params.DossierParTableau;
    state(idPgPerDistrib).checked = perDistrib;
    state(idPgFirstPage).enabled = !perDistrib;
    state(idPgGlobalCover).enabled = perDistrib;
    // A global cover stored without one dossier per distribution shows as unchecked.
    state(idPgGlobalCover).checked = perDistrib && bool(params.PageDeGardeGlobale);
    state(idPgPlanNumber).enabled = perDistrib ? state(idPgGlobalCover).checked : true;
    LanguageId = params.LangueImp;
    DateDoc = params.DateDoc;
    PlanNumber = params.NumeroPlan.text().left(kPlanNumberLength);
    StartPage = perDistrib ? 0 : startPage;
    state(idPgCover).checked = params.PageGarde;
    state(idPgFolioList).checked = params.ListeFolios;
    state(idPgDocsTree).enabled = !sheetOpen;
    // Has to follow the rules above, since it overrides the enabled states they set. The checks
    // are left alone, and Store reads them whether or not the control is enabled.
    if (sheetOpen) {
        state(idPgDistribTree).enabled = false;
        state(idPgPlanNumber).enabled = true;
        state(idPgFirstPage).enabled = true;
        for (int id : {idPgCover, idPgFolioList, idPgAllDistrib, idPgSelDistrib, idPgPerDistrib, idPgGlobalCover,
                       idPgGenericRefs})
            state(id).enabled = false;
    }
    state(idPgFolioDocs).checked = params.ModeFolioActif;
    state(idPgAllDocs).checked = !params.ModeFolioActif;
    state(idPgGenericRefs).checked = params.ModePGO;
}

void TPageSetupChoices::Click(int id)
{
    switch (id) {
    case idPgPerDistrib: {
        const bool on = Checked(idPgPerDistrib);
        state(idPgGlobalCover).enabled = on;
        if (on) {
            state(idPgPlanNumber).enabled = Checked(idPgGlobalCover);
        } else {
            // The check is dropped as well as the control disabled, because Store would otherwise
            // still save the global cover.
            state(idPgGlobalCover).checked = false;
            state(idPgPlanNumber).enabled = true;
        }
        state(idPgFirstPage).enabled = !on;
        if (on)
            StartPage = 0;
        break;
    }
    case idPgGlobalCover:
        state(idPgPlanNumber).enabled = Checked(idPgGlobalCover);
        break;
    case idPgAllDistrib:
        // The pair is kept opposite by hand: a click that clears "Toutes" checks "Sélection", so
        // one of the two stays chosen.
        state(idPgSelDistrib).checked = !Checked(idPgAllDistrib);
        break;
    case idPgSelDistrib:
        state(idPgAllDistrib).checked = !Checked(idPgSelDistrib);
        break;
    default:
        break;
    }
}

void TPageSetupChoices::DocumentChosen(bool folder, bool folioTree)
{
    if (folioTree) {
        state(idPgFolioDocs).checked = true;
        state(idPgAllDocs).checked = false;
    } else {
        state(idPgAllDocs).checked = true;
        state(idPgFolioDocs).checked = false;
    }
    // A dossier has its own cover and folio list.
    if (folder) {
        // Unchecked and disabled. Choosing a model later enables both again but does not bring
        // their checks back.
        state(idPgCover) = TState{false, false};
        state(idPgFolioList) = TState{false, false};
    } else {
        state(idPgCover).enabled = true;
        state(idPgFolioList).enabled = true;
    }
}

void TPageSetupChoices::DistributionChecksChanged(bool anyChecked)
{
    state(idPgAllDistrib).checked = !anyChecked;
    state(idPgSelDistrib).checked = anyChecked;
}

TOptPrintAfr TPageSetupChoices::Store(const TOptPrintAfr& previous, bool hasDistributionNodes,
                                      const TPageSetupNode* node) const
{
    // Starting from the previous record keeps the fields this dialog does not set.
    TOptPrintAfr p = previous;
    p.bDistri_Toutes = Checked(idPgAllDistrib) && hasDistributionNodes;
    p.DossierParTableau = Checked(idPgPerDistrib);
    p.PageDeGardeGlobale = Checked(idPgGlobalCover);
    p.ModePGO = Checked(idPgGenericRefs);
    p.LangueImp = LanguageId;
    p.DateDoc = DateDoc;
    p.NumeroPlan.setText(PlanNumber.left(kPlanNumberLength));
    p.PageGarde = Checked(idPgCover);
    p.ListeFolios = Checked(idPgFolioList);
    if (node) {
        // A dossier is stored as type 2 and a model as type 1; a text that begins with "*" marks
        // the folio mode.
        p.TypeDoc = node->folder ? 2 : 1;
        p.ModeFolioActif = node->text.startsWith(QLatin1Char('*'));
        p.IDDoc = node->id;
    }
    return p;
}

bool TPageSetupChoices::Differ(const TOptPrintAfr& a, const TOptPrintAfr& b)
{
    // Compares the raw bytes of the whole records, so a change in any field counts.
    return std::memcmp(&a, &b, sizeof(TOptPrintAfr)) != 0;
}

} // namespace fer
