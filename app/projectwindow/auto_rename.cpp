/*
 * Refills a register of taken names for one distribution, so that marks which must stay are known
 * before new ones are given. FillUsedNumbers sets the prefix, empties the register, then walks
 * both lists and enters the marks to keep. Both callbacks are optional: without them the prefix is
 * empty and no record counts as locked.
 */
#include "projectwindow/auto_rename.h"

#include "circuits/list_circuits.h"
#include "document/idx.h"
#include "records/rec_cir.h"

namespace fer {

TAutoRename::TAutoRename(uint8_t kindRecord, TTypeRepere typeRepere, TListCircuits* liste, TListCircuits* liste2,
                         bool prefixeGlobal)
    : TAutoName(kindRecord), Liste(liste), Liste2(liste2), PrefixeGlobal(prefixeGlobal), TypeRepere(typeRepere)
{
}

QString TAutoRename::DoMkPrefix(uint8_t kind, const QString& distribName) const
{
    return FOnMkPrefix ? FOnMkPrefix(kind, distribName) : QString();
}

void TAutoRename::FillUsedNumbers(const QString& distribName)
{
    SetNamePrefix(DoMkPrefix(KindRecord(), distribName));
    Clear();
    for (TListCircuits* list : {Liste, Liste2}) {
        if (!list)
            continue;
        for (int i = 1; i <= list->Count(); ++i) {
            const TIdx* item = list->GetIdx(i);
            if (!item)
                continue;
            const bool here = SameRef(item->Cir.TabAmont, distribName);
            const bool inScope = PrefixeGlobal || here;
            if (!inScope)
                continue;
            TRecCir rec{};
            list->GetItems(i, rec);
            const bool exempt = IsLocked && IsLocked(rec);
            // Within the distribution only locked marks are entered. With a shared prefix, those
            // of other distributions go in locked or not: filling for TD1, an unlocked C5 of TD2
            // is taken, an unlocked C5 of TD1 is not.
            if (!exempt && !(PrefixeGlobal && !here))
                continue;
            switch (TypeRepere) {
            case TTypeRepere::tr_Cir:
            case TTypeRepere::tr_CirAss: SetUniqueName(item->Repere.text(), true); break;
            case TTypeRepere::tr_Cable: SetUniqueName(rec.DataSais.RepereCable.text(), true); break;
            case TTypeRepere::tr_Recepteur: SetUniqueName(rec.CtrlX2.RepRecept.text(), true); break;
            }
        }
    }
}

} // namespace fer
