/*
 * Flattens the project's item lists into the two record sequences that a save needs. AppendList
 * turns each item of a list into a seek position, a type and a flag that is true for free slots
 * alone. BuildRecordIndexEntries follows the tab captions for its distributions, while
 * CompactingRecordOrder takes the lists whole and leaves the free slots out.
 */
#include "projectwindow/record_index.h"

#include "boards/list_distributions.h"
#include "circuits/list_circuits.h"
#include "circuits/list_indices.h"
#include "projectwindow/mdi_child.h"
#include "studies/routes/list_chemins.h"

#include <set>

namespace fer {

namespace {

void AppendList(std::vector<TIndexEntry>& out, const TAfrListItems& list)
{
    // The lists count from 1, so Count() itself is a valid position.
    for (int i = 1; i <= list.Count(); ++i) {
        const TIdx* item = list.GetIdx(i);
        out.push_back({item->IdxSeek, item->Recept, false});
    }
}

} // namespace

std::vector<TIndexEntry> BuildRecordIndexEntries(TMDIChild& child, const QStringList& tabCaptions)
{
    std::vector<TIndexEntry> out;
    TListLibre& libre = child.ListeLibre();
    for (int i = 1; i <= libre.Count(); ++i) {
        const TIdxLibres slot = libre.Items(i);
        out.push_back({slot.Position, slot.TypeRec, true});
    }
    AppendList(out, child.Indices());
    AppendList(out, child.Circuits());
    AppendList(out, child.CircuitsAsso());
    // Distributions in tab order, then every one without a tab (each once).
    std::set<const TIdx*> listed;
    // Boards stand first: the search below stops at the first list that knows a caption.
    TAfrListItems* lists[] = {&child.Tableaux(), &child.KanaPrefs()};
    for (const QString& caption : tabCaptions) {
        for (TAfrListItems* list : lists) {
            if (const TIdx* item = list->GetIdx(list->NoItem(caption))) {
                // The set holds item addresses, so a caption that comes twice adds one entry, and
                // the last loop adds just the items still absent.
                if (listed.insert(item).second)
                    out.push_back({item->IdxSeek, item->Recept, false});
                break;
            }
        }
    }
    for (TAfrListItems* list : lists)
        for (int i = 1; i <= list->Count(); ++i) {
            const TIdx* item = list->GetIdx(i);
            if (listed.insert(item).second)
                out.push_back({item->IdxSeek, item->Recept, false});
        }
    AppendList(out, child.AsiList());
    AppendList(out, child.Chemins());
    return out;
}

std::vector<TIndexEntry> CompactingRecordOrder(TMDIChild& child)
{
    std::vector<TIndexEntry> out;
    AppendList(out, child.Indices());
    AppendList(out, child.Tableaux());
    AppendList(out, child.AsiList());
    AppendList(out, child.KanaPrefs());
    AppendList(out, child.Circuits());
    AppendList(out, child.CircuitsAsso());
    AppendList(out, child.Chemins());
    return out;
}

} // namespace fer
