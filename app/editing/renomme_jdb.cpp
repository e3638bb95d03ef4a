/*
 * Renames moved busbars that clash with a name on the target board. A register is first filled
 * with the target's names and those of the moved busbars; each clashing busbar then draws a free
 * name from it, and the moved records that refer to the old name are rewritten. The records are
 * changed in place through the caller's pointers, and writing them to the document is left to the
 * caller.
 */
#include "editing/renomme_jdb.h"

#include "document/afr_list_items.h"
#include "document/auto_names.h"
#include "document/record_types.h"
#include "records/rec_cir.h"
#include "helpers/fer_exceptions.h"

namespace fer {

int RenommeJdbDeplaces(const QStringList& targetBusbars, const QString& prefixJdb, uint8_t prefixFormat,
                       const std::vector<TRecCir*>& moved)
{
    TAutoName names(kRecCirAssJdb);
    names.SetNamePrefix(prefixJdb);
    names.SetPrefixFormat(prefixFormat);
    auto taken = [&](const QString& name) {
        for (const QString& t : targetBusbars)
            if (SameRef(t, name))
                return true;
        return false;
    };
    for (const QString& t : targetBusbars)
        names.SetUniqueName(t, true);
    // Names of moved busbars are reserved before the first renaming, so that a new name cannot
    // fall on a busbar handled later in the loop.
    for (const TRecCir* r : moved)
        if (r && r->DataSais.TypRecepteur == 10)
            names.SetUniqueName(r->CtrlX2.JdBAval.text(), true);

    int renamed = 0;
    for (TRecCir* bus : moved) {
        if (!bus || bus->DataSais.TypRecepteur != 10)
            continue;
        const QString oldName = bus->CtrlX2.JdBAval.text();
        if (oldName.isEmpty() || !taken(oldName))
            continue;
        QString newName;
        try {
            do
                newName = names.GetUniqueName();
            while (!newName.isEmpty() && taken(newName));
        } catch (const EFerError&) {
            continue; // no name of the register fits any more: the busbar keeps its name
        }
        if (newName.isEmpty())
            continue;
        names.SetUniqueName(newName, true);
        bus->CtrlX2.JdBAval.setText(newName);
        for (size_t i = 0; i < moved.size(); ++i) {
            TRecCir* r = moved[i];
            if (!r || r == bus)
                continue;
            // Record 0 hangs on a busbar of the target, so its connection stays even when the
            // names agree: if the target and the move both have "JB1", the moved one is renamed
            // and record 0 remains on the target's "JB1".
            if (r->DataSais.TypRecepteur == 12 && SameRef(r->DataSais.RepCir.text(), oldName))
                r->DataSais.RepCir.setText(newName);
            else if (i > 0 && SameRef(r->DataSais.JdbAmont.text(), oldName))
                r->DataSais.JdbAmont.setText(newName);
        }
        ++renamed;
    }
    return renamed;
}

} // namespace fer
