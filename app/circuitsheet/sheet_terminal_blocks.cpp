/*
 * The sheet reaches the block list, the free-name proposal and the terminal fit check through one
 * shared set of hooks, and an unset hook simply yields an empty or false answer. ChoixBorniers
 * builds the names offered, BornierChoisi turns a picked entry into a name, and ValideNomBornier
 * writes a name into the circuit. UsesTerminalBlocks decides from the upstream record and the fit
 * check whether a power terminal block applies.
 */
#include "circuitsheet/sheet_terminal_blocks.h"

#include "boardforms/terminal_block_validation.h"
#include "circuitsheet/cable_mark_rows.h"
#include "circuitsheet/circuit_form_model.h"
#include "document/posted_actions.h"
#include "document/project_document.h"
#include "records/rec_cir.h"
#include "records/tt_rec.h"

namespace fer {

TSheetTerminalBlocks& SheetTerminalBlocks()
{
    // Built on first use and handed out by reference, so hooks set through one call are seen by
    // the later ones.
    static TSheetTerminalBlocks hooks;
    return hooks;
}

QString NouveauBornierEntry() { return QStringLiteral("Nouveau bornier ..."); }

QStringList ChoixBorniers(TProjectDocument& doc, const QString& courant)
{
    const TSheetTerminalBlocks& hooks = SheetTerminalBlocks();
    if (!hooks.Liste)
        return {};
    QStringList noms;
    for (const QString& nom : hooks.Liste(doc))
        if (!nom.trimmed().isEmpty() && !noms.contains(nom, Qt::CaseInsensitive))
            noms << nom;
    // Names are compared without case: with "B1" listed, a current "b1" adds no second line, while
    // an unlisted "B7" is appended.
    if (!courant.trimmed().isEmpty() && !noms.contains(courant, Qt::CaseInsensitive))
        noms << courant;
    noms << NouveauBornierEntry();
    return noms;
}

bool UsesTerminalBlocks(TProjectDocument& doc, const TRecCir& rec)
{
    if (rec.CirInterne)
        return false;
    const TTRec& amont = doc.FRecFer.Amont;
    const uint8_t t = amont.DebR.tRec;
    // Record kinds 26 and 28 keep the flag in Tab and 27 keeps it in Kan; another kind counts as
    // having no power terminals.
    const bool puissance = (t == 26 || t == 28) ? bool(amont.Tab.Schematique.BornierPuissance)
                           : t == 27            ? bool(amont.Kan.Schematique.BornierPuissance)
                                                : false;
    const TSheetTerminalBlocks& hooks = SheetTerminalBlocks();
    return puissance && hooks.SortieBornier && hooks.SortieBornier(doc, rec);
}

bool ValideNomBornier(TCirFormModel& model, const QString& nom,
                      const std::function<int(const QString& initial, const QString& courant)>& valider)
{
    if (!model.FInitialized || model.Verrouille() || model.CurDoc.GetModifInterdite())
        return false;
    const QString courant = model.RecCir.Bornier.NumBornier.text();
    // A change of case only, "b1" for "B1", counts as no change, so the circuit keeps its old
    // spelling.
    if (nom.compare(courant, Qt::CaseInsensitive) == 0)
        return false;
    if (valider && valider(model.FCirInitial.Bornier.NumBornier.text(), courant) == kBornierAnnule)
        return false;
    SetNumBornier(model, nom);
    // The action holds its own record, so it is refreshed after SetNumBornier; filled earlier it
    // would carry the old block name.
    std::vector<TPostedAction>& actions = PostedActions(model.CurDoc);
    if (!actions.empty())
        actions.front().Rec = TTRec::from(model.RecCir);
    return true;
}

QString BornierChoisi(TProjectDocument& doc, const QString& choix)
{
    if (choix != NouveauBornierEntry())
        return choix;
    const TSheetTerminalBlocks& hooks = SheetTerminalBlocks();
    return hooks.NomLibre ? hooks.NomLibre(doc) : QString();
}

} // namespace fer
