/*
 * Lists a project's records as entries of file offset, type and free-slot flag, in two different
 * orders. The first puts the free slots ahead and arranges boards by the captions it is given; the
 * second walks the item lists alone and so leaves free slots out.
 */
#include "project/record_index.h"

#include "boards/list_distributions.h"
#include "circuits/list_circuits.h"
#include "circuits/list_indices.h"
#include "project/mdi_child.h"
#include "studies/list_chemins.h"

namespace fer {

namespace {

void AppendList(std::vector<TIndexEntry>& out, const TAfrListItems& list)
{
    // The lists count from 1 to Count() inclusive.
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
    // Boards follow the order of the captions: each caption is looked up in Tableaux, then in
    // KanaPrefs if that gave no item, and the break keeps it to one entry. A caption found in
    // neither adds nothing.
    for (const QString& caption : tabCaptions) {
        TAfrListItems* lists[] = {&child.Tableaux(), &child.KanaPrefs()};
        for (TAfrListItems* list : lists) {
            if (const TIdx* item = list->GetIdx(list->NoItem(caption))) {
                out.push_back({item->IdxSeek, item->Recept, false});
                break;
            }
        }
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
