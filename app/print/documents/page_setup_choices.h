#pragma once
// The program's options of the page-setup dialog without its widgets: the
// check and enabled states of its controls (by the dialog template's
// numbers), the rules that tie them together, what they show of a
// project's print parameters and what they store back on OK.
#include "records/opt_print_afr.h"

#include <QHash>
#include <QString>

namespace fer {

// The controls of the page-setup template the options use.
enum : int {
    idPgCover = 3003,           // "Page de garde"
    idPgFolioList = 3004,       // "Liste des folios"
    idPgAllDistrib = 3005,      // "Toutes"
    idPgSelDistrib = 3006,      // "Sélection"
    idPgLanguage = 3009,        // "Langue d'impression :"
    idPgDate = 3010,            // "Date du document :"
    idPgPlanNumber = 3011,      // "Numéro de plan ou de document :"
    idPgPerDistrib = 3012,      // "Imprimer un dossier par distribution"
    idPgFirstPage = 3013,       // "Numérotation des pages à partir de :"
    idPgFolioDocs = 3015,       // "Documents du mode folio"
    idPgAllDocs = 3016,         // "Tous les documents"
    idPgGlobalCover = 3027,     // "Page de garde générale"
    idPgGenericRefs = 3028,     // "Références génériques"
    idPgDistribTree = 3007,     // the distributions tree
    idPgDocsTree = 3002,        // the documents tree
};

// The longest plan number the dialog takes.
inline constexpr int kPlanNumberLength = 20;

// The documents tree's node chosen when the dialog closes.
struct TPageSetupNode {
    bool folder = false;
    int id = 0;
    QString text;
};

class TPageSetupChoices {
public:
    struct TState {
        bool checked = false;
        bool enabled = true;
    };

    // What the dialog shows when it opens: the project's print parameters,
    // its first page number, whether it has distributions chosen to print,
    // and whether the circuit sheet is open (printing from the sheet).
    void Show(const TOptPrintAfr& params, int startPage, bool distributionsChosen, bool sheetOpen);

    bool Checked(int id) const { return m_states.value(id).checked; }
    bool Enabled(int id) const { return m_states.value(id, TState{}).enabled; }
    void SetChecked(int id, bool checked) { m_states[id].checked = checked; }

    // A click on a check box or radio button (its new state already set).
    void Click(int id);
    // A node chosen in one of the documents trees (FolioTree: the folio
    // mode's), a dossier or a model.
    void DocumentChosen(bool folder, bool folioTree);
    // The checks of the distributions tree changed: none checked selects
    // "Toutes", any "Sélection".
    void DistributionChecksChanged(bool anyChecked);

    // The values of the edits.
    int StartPage = 1;
    QString PlanNumber;
    double DateDoc = 0;
    int LanguageId = 0;

    // The print parameters stored on OK over `previous`: the distributions
    // choice (all only with distributions listed), one dossier per
    // distribution, the global cover, the generic references, language, date,
    // plan number (20 characters), cover and folio list, and the chosen
    // documents node (none: the previous choice is kept). The first page
    // number is not below 0.
    TOptPrintAfr Store(const TOptPrintAfr& previous, bool hasDistributionNodes, const TPageSetupNode* node) const;
    int StoredStartPage() const { return StartPage < 0 ? 0 : StartPage; }
    // The records differ (the project is then marked modified).
    static bool Differ(const TOptPrintAfr& a, const TOptPrintAfr& b);

private:
    TState& state(int id) { return m_states[id]; }
    QHash<int, TState> m_states;
};

} // namespace fer
