/*
 * Holds the steps for changing a distribution's mark, GUID, stored record or terminal block name.
 * The functions keep no state and act on the list, document or block passed in; those that take a
 * document accept null.
 */
#include "boards/distribution_entries.h"

#include "circuits/list_circuits.h"
#include "document/afr_list_items.h"
#include "document/project_document.h"
#include "records/cir_parts.h"
#include "records/tt_rec.h"

#include <algorithm>
#include <cstring>

namespace fer {

namespace {

constexpr int kBornierLength = 15;

} // namespace

void ReleaseOldMark(TAfrListItems& list, TProjectDocument* doc, bool keepNames, bool init, const QString& old,
                    const QString& repere)
{
    if (!keepNames)
        list.SetUniqueName(old.toUpper(), false);
    // SameRef ignores case, so changing only the case of a mark keeps its dictionary key and
    // renames nothing elsewhere.
    const bool renamed = !SameRef(old, repere);
    if (doc && doc->FAnnulerRenommerEncours) {
        if (renamed)
            list.Dic().Remove(old);
    } else if (renamed) {
        if (doc && !init) {
            doc->Circuits().TabRenamed(old, repere);
            doc->CircuitsAsso().TabRenamed(old, repere);
            doc->RenommerDistFav(old, repere);
        }
        list.Dic().Remove(old);
    }
}

bool KeepsNewGuid(TAfrListItems& list, const TProjectDocument* doc, const QString& guid, int index)
{
    bool keep = doc && doc->FConserverRepere && !guid.isEmpty();
    // Skips the entry itself and stops at the first duplicate; an empty GUID is never kept.
    for (int i = 1; i <= list.Count() && keep; ++i)
        keep = i == index || !SameRef(list.GetIdx(i)->GUID.text(), guid);
    return keep;
}

void WriteDistributionByMark(TProjectDocument* doc, const QString& mark, const void* rec, std::size_t size)
{
    if (!doc)
        return;
    // A record shorter than TTRec leaves the rest zero, and a longer one is cut.
    TTRec t{};
    std::memcpy(static_cast<void*>(&t), rec, std::min(size, sizeof t));
    doc->EcritTabKan(mark, t);
}

bool RenameTerminalBlock(TBorniers& b, const QString& oldName, const QString& newName, bool keepTerminals)
{
    // Unlike marks, block names must match exactly, case included.
    if (b.NumBornier.text() != oldName)
        return false;
    b.NumBornier.setText(newName.left(kBornierLength));
    if (!keepTerminals) {
        b.ForceBorne = false;
        b.BorneNum.clear();
    }
    return true;
}

} // namespace fer
