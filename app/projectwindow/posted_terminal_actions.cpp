/*
 * Applies posted terminal-block actions to the current distribution. CarryOutPostedActions takes
 * them in order, gets each name from PostedBornierName by record kind and position, and for a
 * rename passes it on to the circuits, boards and trunkings. The name then joins the block list if
 * absent, so each action sees the list as the earlier ones left it.
 */
#include "projectwindow/posted_terminal_actions.h"

#include "boards/distribution_entries.h"
#include "boards/list_distributions.h"
#include "circuits/list_circuits.h"
#include "document/record_types.h"
#include "platform/window_messages.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/terminal_block_list.h"
#include "records/rec_cir.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"

namespace fer {

QString PostedBornierName(const TPostedAction& action, int number)
{
    const TTRec& rec = action.Rec;
    const uint8_t kind = rec.DebR.tRec;
    if (kind >= kRecCirFirst && kind <= kRecCirAssJdb)
        return rec.Cir.Bornier.NumBornier.text();
    if (kind == kRecTab) {
        if (number == kPostedSlotNormal)
            return rec.Tab.BornierN.NumBornier.text();
        if (number == kPostedSlotBackup)
            return rec.Tab.BornierS.NumBornier.text();
        return {};
    }
    // Past this point only the normal slot carries a name, so a trunking's second action yields an
    // empty string.
    if (number != kPostedSlotNormal)
        return {};
    if (kind == kRecKan)
        return rec.Kan.Bornier.NumBornier.text();
    if (kind == kRecTransfo)
        return rec.Tab.BornierN.NumBornier.text();
    return {};
}

void RenameBornierOnCircuits(TListCircuits& list, const QString& distribution, const QString& oldName,
                             bool keepTerminals, const QString& newName)
{
    for (int i = 1; i <= list.Count(); ++i) {
        // The index entry is enough to rule out other distributions, so the full record is read
        // only for circuits whose TabAmont matches.
        const TIdx* item = list.GetIdx(i);
        if (!item || !SameRef(item->Cir.TabAmont, distribution))
            continue;
        TRecCir rec{};
        list.GetItems(i, rec);
        TBorniers block = rec.Bornier;
        if (!RenameTerminalBlock(block, oldName, newName, keepTerminals))
            continue;
        rec.Bornier = block;
        list.SetItems(i, rec);
    }
}

void CarryOutPostedActions(TMDIChild& doc, const std::vector<TPostedAction>& actions)
{
    const QString distribution = doc.FCurDistrib.FName;
    TListeBorniers& blocks = doc.GestionBorniers();
    for (size_t i = 0; i < actions.size(); ++i) {
        const TPostedAction& action = actions[i];
        if (action.Action != TPAction::paNewBornier && action.Action != TPAction::paRenameBornier)
            continue;
        // The position counts the actions skipped above too: a board's rename that follows an
        // unrelated action is still the second one and reads the backup block.
        const QString name = PostedBornierName(action, int(i));
        if (action.Action == TPAction::paRenameBornier && !name.isEmpty()) {
            // Terminals numbered on the old block stay when the new name is a new block.
            const bool keepTerminals = blocks.IndexOf(name) < 0;
            const QString& old = action.OldBornierName;
            RenameBornierOnCircuits(doc.Circuits(), distribution, old, keepTerminals, name);
            RenameBornierOnCircuits(doc.CircuitsAsso(), distribution, old, keepTerminals, name);
            doc.Tableaux().RenameBornier(distribution, old, keepTerminals, name);
            doc.KanaPrefs().RenameBornier(distribution, old, keepTerminals, name);
        }
        // This must follow the rename, since keepTerminals depends on the name not being listed
        // yet. When two renames give the same new name, the first keeps its terminals and the
        // second, finding it listed, passes false.
        if (!name.isEmpty() && blocks.IndexOf(name) < 0)
            blocks.AjouteBornier(name);
    }
    if (doc.ShowGrid() == TShowVision::tvUnifTab)
        doc.SendDocActive(platform::WM_REFRESH_VIEW, 1, 0);
}

} // namespace fer
